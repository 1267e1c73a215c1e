#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/batch_rasteriser.h"
#include "engine/platform/display.h"

namespace orvell {

/// A resizable desktop window, drawn by SDL's renderer in step with the screen's refresh.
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
  /// From the window's own units, which mouse events use, to canvas units.
  Vec2 CanvasOfPoint(int x, int y) const;
  /// Fingers are numbered from 1; the mouse is 0.
  int FingerOf(SDL_FingerID id);
  void UpdatePause();

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<BatchRasteriser> rasteriser;
  std::vector<SDL_FingerID> fingers;  ///< By our number, less one; zero where free.
  bool mouseDown = false;
  bool focused = true;
  bool minimised = false;
  bool pausing = false;
};

}  // namespace orvell
