#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/textures.h"

namespace orvell {

struct FieldSource;

/// A picture in an atlas. Its sizes are in art units: on the canvas one art unit is one canvas unit, and in the world
/// `kArtUnitsPerWorldUnit` of them make a world unit.
struct Sprite {
  static constexpr float kArtUnitsPerWorldUnit = 100;

  std::string name;  ///< The art file's path under `art/` without `.svg`, a slash, and the symbol's id.
  TextureId texture = 0;
  Bounds uv;                      ///< Within the texture, from 0 to 1, v running down.
  Vec2 size{0};                   ///< Art units.
  Vec2 pivot{0};                  ///< The pivot's place, in art units from the top left corner, y running down.
  std::array<float, 4> border{};  ///< For nine-slicing: left, top, right, bottom, in art units; all zero when none.
  float density = 0;              ///< Pixels of its page to the art unit.
  /// The same picture drawn with more pixels, for where it is shown larger than this drawing serves; null for none.
  const Sprite* larger = nullptr;

  Vec2 WorldSize() const { return size / kArtUnitsPerWorldUnit; }
  bool IsSliced() const { return border != std::array<float, 4>{}; }
  /// The drawing that stays sharp where one art unit covers that many pixels of the target: the finer one once this
  /// one would be stretched.
  const Sprite& DrawnAt(float pixelsPerArtUnit) const {
    return larger != nullptr && pixelsPerArtUnit > density ? *larger : *this;
  }
};

/// A sprite field names a sprite of the built atlases; an unknown name stops the start at that line.
void ReadValue(const FieldSource& source, const Sprite*& sprite);

}  // namespace orvell
