#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace orvell {

/// Names a texture of `Textures`. Zero is none.
using TextureId = std::uint32_t;

/// Every texture that the draw list may refer to: the sprite atlases, and glyph pages that grow while the game runs.
/// The pixels stay here; a rasteriser uploads a texture again whenever its version has changed, so that building
/// a frame needs no graphics device.
class Textures {
 public:
  static Textures& Current();

  TextureId Add(Image image);
  /// Copies `pixels` into the texture at (x, y).
  void Update(TextureId id, int x, int y, const Image& pixels);

  const Image& Pixels(TextureId id) const { return entries[id - 1].image; }
  /// Rises with every change.
  std::uint64_t Version(TextureId id) const { return entries[id - 1].version; }
  int Count() const { return static_cast<int>(entries.size()); }

 private:
  struct Entry {
    Image image;
    std::uint64_t version = 1;
  };
  std::vector<Entry> entries;
};

}  // namespace orvell
