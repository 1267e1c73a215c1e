#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/render/letterbox.h"

namespace orvell {

/// Where the frames that the engine builds are shown: a window on the desktop, or a picture in memory of any size,
/// for screenshots without one. Both draw the draw list's batches in the same way, the canvas letterboxed in them.
///
///     auto display = Display::OpenWindow({});
///     while (!display->QuitRequested()) {
///       display->PumpEvents();
///       game.Frame(seconds);
///       display->Present();
///     }
class Display {
 public:
  struct WindowOptions {
    std::string title = "Orvell Survival";
    int width = 540;  ///< In the desktop's units, which a dense screen covers with more pixels.
    int height = 960;
    bool verticalSync = true;
  };

  /// Throws `std::runtime_error`, saying why, when no window can be opened, as without a display.
  static std::unique_ptr<Display> OpenWindow(const WindowOptions& options);
  static std::unique_ptr<Display> Headless(int width, int height);

  virtual ~Display() = default;

  /// Hands the mouse, the touches and the back key (Escape) to `Input::Current()` in canvas units, tells the draw
  /// list how many pixels a canvas unit covers, pauses the application while the window is minimised or has lost
  /// the focus and resumes it after, and notes a request to quit (the window closed, or the process terminated).
  virtual void PumpEvents() = 0;
  bool QuitRequested() const { return quitRequested; }

  /// Draws the frame that the engine built last, and shows it.
  virtual void Present() = 0;
  /// That frame as it is drawn, without showing it.
  virtual Image Capture() = 0;
  /// Throws `std::runtime_error` when the file cannot be written.
  void SavePng(const std::filesystem::path& path);

  /// The drawing area, in pixels.
  virtual Vec2 PixelSize() const = 0;
  Letterbox Fit() const { return Letterbox::Fit(PixelSize()); }

 protected:
  bool quitRequested = false;
};

}  // namespace orvell
