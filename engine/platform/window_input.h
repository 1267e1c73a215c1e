#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/letterbox.h"

namespace orvell {

/// Turns what a window reports into `Input::Current()`, in canvas units, and into the application's pause: it is
/// paused while the window is minimised or has lost the focus. Places come in pixels of the drawing area.
class WindowInput {
 public:
  /// Before the events that a frame has gathered.
  void BeginPump(const Letterbox& letterbox);

  /// The left button, which is finger 0.
  void MouseButton(bool down, Vec2 pixels);
  /// Counts only while the button is held: a finger cannot hover.
  void MouseMoved(Vec2 pixels);

  enum class Touch { Down, Moved, Up };
  /// Fingers take the numbers from 1, the lowest that is free, for as long as they touch.
  void Finger(Touch touch, std::int64_t id, Vec2 pixels);

  /// The back key. Pressed and let go between two frames, it still reads as held for one.
  void BackKey(bool down);

  void Focus(bool focused);
  void Minimise(bool minimised);

 private:
  void UpdatePause();

  Letterbox letterbox;
  std::vector<std::int64_t> fingers;  ///< By number, less one.
  std::vector<bool> touching;
  bool mouseDown = false;
  bool backPressed = false;  ///< Since the last pump.
  bool backReleaseDue = false;
  bool focused = true;
  bool minimised = false;
  bool pausing = false;
};

}  // namespace orvell
