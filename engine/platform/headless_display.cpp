/*
 * Renders the current draw list into a surface in memory; `Capture` draws the frame anew before
 * reading it back.
 */
#include "engine/platform/headless_display.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace orvell {

HeadlessDisplay::HeadlessDisplay(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
  // Also catches a null surface. The destructor does not run after this throw, so the surface is
  // freed here.
  if (renderer == nullptr) {
    if (surface != nullptr) SDL_FreeSurface(surface);
    throw std::runtime_error(fmt::format("cannot draw a {}x{} picture: {}", width, height, SDL_GetError()));
  }
  rasteriser = std::make_unique<BatchRasteriser>(renderer);
}

HeadlessDisplay::~HeadlessDisplay() {
  // Textures go before their renderer, and the renderer before the surface it draws into.
  rasteriser.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void HeadlessDisplay::PumpEvents() { DrawList::Current().SetPixelsPerCanvasUnit(Fit().scale); }

void HeadlessDisplay::Present() { rasteriser->Draw(DrawList::Current(), Textures::Current(), Fit()); }

Image HeadlessDisplay::Capture() {
  Present();
  return rasteriser->Read();
}

Vec2 HeadlessDisplay::PixelSize() const { return {surface->w, surface->h}; }

}  // namespace orvell
