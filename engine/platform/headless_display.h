#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/batch_rasteriser.h"
#include "engine/platform/display.h"

namespace orvell {

/// Draws into pixels in memory, with SDL's software renderer: no window, no display, no events.
class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(int width, int height);
  ~HeadlessDisplay() override;

  void PumpEvents() override;
  void Present() override;
  Image Capture() override;
  Vec2 PixelSize() const override;

 private:
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<BatchRasteriser> rasteriser;
};

}  // namespace orvell
