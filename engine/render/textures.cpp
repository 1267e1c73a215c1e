/*
 * Keeps the textures in a list that only grows, where an id is a place plus one, and stamps each
 * new or changed one with a fresh version.
 */
#include "engine/render/textures.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/engine_local.h"

namespace orvell {

namespace {

/// Shared by all engines of the process on purpose: see `Version`.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Textures& Textures::Current() { return EngineLocal<Textures>(); }

TextureId Textures::Add(Image image) {
  entries.push_back({std::move(image), nullptr, NextVersion()});
  return static_cast<TextureId>(entries.size());
}

void Textures::UseAtlas(std::span<const std::shared_ptr<const AtlasPage>> pages) {
  // The pages' ids follow from their places, so they need an empty list.
  assert(entries.empty());
  for (const auto& page : pages) entries.push_back({{}, page, NextVersion()});
}

void Textures::Update(TextureId id, int x, int y, const Image& pixels) {
  Entry& entry = entries[id - 1];
  assert(!entry.shared);
  // Cuts off what would pass the right and bottom edges: 10 columns placed at x = 60 of a 64 pixel
  // texture copy 4.
  const int width = std::min(pixels.width, entry.image.width - x);
  for (int row = 0; row < pixels.height && y + row < entry.image.height; ++row) {
    std::copy_n(pixels.pixels.begin() + static_cast<std::ptrdiff_t>(row) * pixels.width, width,
                &entry.image.At(x, y + row));
  }
  entry.version = NextVersion();
}

}  // namespace orvell
