#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/atlas_page.h"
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

  /// The atlas pages, which the content holds and engines share: they take the ids 1 to their count, as their
  /// sprites expect, so this comes before any other texture. They never change.
  void UseAtlas(std::span<const std::shared_ptr<const AtlasPage>> pages);

  const Image& Pixels(TextureId id) const {
    const Entry& entry = entries[id - 1];
    return entry.shared ? entry.shared->Pixels() : entry.image;
  }
  /// Changes with every change, and is never the same for two textures of one process, so that a rasteriser that
  /// outlives an engine cannot mistake another engine's texture for one that it has.
  std::uint64_t Version(TextureId id) const { return entries[id - 1].version; }
  int Count() const { return static_cast<int>(entries.size()); }

 private:
  struct Entry {
    Image image;
    std::shared_ptr<const AtlasPage> shared;
    std::uint64_t version = 0;
  };
  std::vector<Entry> entries;
};

}  // namespace orvell
