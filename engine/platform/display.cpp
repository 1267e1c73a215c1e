#include "engine/platform/display.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/headless_display.h"
#include "engine/platform/window_display.h"

namespace orvell {

std::unique_ptr<Display> Display::OpenWindow(const WindowOptions& options) {
  return std::make_unique<WindowDisplay>(options);
}

std::unique_ptr<Display> Display::Headless(int width, int height) {
  return std::make_unique<HeadlessDisplay>(width, height);
}

void Display::SavePng(const std::filesystem::path& path) { orvell::SavePng(Capture(), path); }

void SavePng(const Image& image, const std::filesystem::path& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  const int result = surface != nullptr ? IMG_SavePNG(surface, path.c_str()) : -1;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

}  // namespace orvell
