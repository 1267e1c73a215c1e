#include "engine/render/textures.h"

#include <algorithm>

#include "engine/core/engine_local.h"

namespace orvell {

Textures& Textures::Current() { return EngineLocal<Textures>(); }

TextureId Textures::Add(Image image) {
  entries.push_back({std::move(image)});
  return static_cast<TextureId>(entries.size());
}

void Textures::Update(TextureId id, int x, int y, const Image& pixels) {
  Entry& entry = entries[id - 1];
  const int width = std::min(pixels.width, entry.image.width - x);
  for (int row = 0; row < pixels.height && y + row < entry.image.height; ++row) {
    std::copy_n(pixels.pixels.begin() + static_cast<std::ptrdiff_t>(row) * pixels.width, width,
                &entry.image.At(x, y + row));
  }
  ++entry.version;
}

}  // namespace orvell
