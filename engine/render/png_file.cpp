/*
 * Moves pixels between files and `Image` through SDL surfaces in RGBA32, whose bytes run R, G, B,
 * A on any machine, as `Image` lays them out.
 */
#include "engine/render/png_file.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

namespace orvell {

Image LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), IMG_GetError()));
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) throw std::runtime_error(fmt::format("cannot convert {}", path.string()));
  Image image{converted->w, converted->h,
              std::vector<std::uint32_t>(static_cast<std::size_t>(converted->w) * converted->h)};
  // Row by row, since a surface's pitch may be more than four bytes times its width, while `Image`
  // packs its rows without gaps.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.At(0, y),
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch,
                static_cast<std::size_t>(image.width) * 4);
  }
  SDL_FreeSurface(converted);
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& path) {
  // The surface borrows the image's pixels, so freeing it leaves them alone. The const is cast
  // away because SDL takes a mutable pointer.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_RGBA32);
  const int result = surface != nullptr ? IMG_SavePNG(surface, path.c_str()) : -1;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

}  // namespace orvell
