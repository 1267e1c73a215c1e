#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/platform/batch_rasteriser.h"
#include "engine/platform/display.h"
#include "engine/platform/window_input.h"

namespace orvell {

/// A resizable desktop window, drawn by SDL's renderer in step with the screen's refresh. It draws nothing while it
/// cannot be seen, and never faster than the screen refreshes, so that it does not spin a core.
class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(const WindowOptions& options);
  ~WindowDisplay() override;

  void PumpEvents() override;
  void Present() override;
  Image Capture() override;
  Vec2 PixelSize() const override;

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  /// From the window's own units, which mouse events use, to pixels, which a dense screen has more of.
  Vec2 PixelsOfPoint(int x, int y) const;
  /// Sleeps until the display's next refresh is due, unless vertical sync has waited for it already.
  void WaitForRefresh();

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<BatchRasteriser> rasteriser;
  WindowInput input;
  /// When the next frame is due to be shown.
  std::chrono::steady_clock::time_point nextPresent;
};

}  // namespace orvell
