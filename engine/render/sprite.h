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

  Vec2 WorldSize() const { return size / kArtUnitsPerWorldUnit; }
  bool IsSliced() const { return border != std::array<float, 4>{}; }
};

/// A sprite field names a sprite of the built atlases; an unknown name stops the start at that line.
void ReadValue(const FieldSource& source, const Sprite*& sprite);

}  // namespace orvell
