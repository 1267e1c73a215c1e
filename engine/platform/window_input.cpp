/*
 * Passes mouse, touch and back-key events on to the current input, and turns focus and minimising
 * into the application's pause. `BeginPump` must come before a frame's events: it stores the
 * letterbox through which they map their places, and sends the back release held over from the
 * last pump.
 */
#include "engine/platform/window_input.h"

#include <algorithm>
#include <utility>

#include "engine/application.h"
#include "engine/input/input.h"

namespace orvell {

void WindowInput::BeginPump(const Letterbox& fit) {
  letterbox = fit;
  if (std::exchange(backReleaseDue, false)) Input::Current().SetBackHeld(false);
  backPressed = false;
}

void WindowInput::MouseButton(bool down, Vec2 pixels) {
  if (down == mouseDown) return;
  mouseDown = down;
  if (down) {
    Input::Current().Press(0, letterbox.ToCanvas(pixels));
  } else {
    Input::Current().Release(0, letterbox.ToCanvas(pixels));
  }
}

void WindowInput::MouseMoved(Vec2 pixels) {
  if (mouseDown) Input::Current().Move(0, letterbox.ToCanvas(pixels));
}

void WindowInput::Finger(Touch touch, std::int64_t id, Vec2 pixels) {
  std::size_t slot = 0;
  while (slot < fingers.size() && !(touching[slot] && fingers[slot] == id)) ++slot;
  if (slot == fingers.size()) {
    if (touch != Touch::Down) return;  // A finger that was down before the window knew of it.
    // Fills the lowest gap before growing: with fingers 1 and 2 down, lifting 1 frees slot 0, and
    // the next touch is finger 1 again while 2 keeps its number.
    slot = std::ranges::find(touching, false) - touching.begin();
    if (slot == fingers.size()) {
      fingers.push_back(0);
      touching.push_back(false);
    }
    fingers[slot] = id;
    touching[slot] = true;
  }
  const int finger = static_cast<int>(slot) + 1;
  const Vec2 at = letterbox.ToCanvas(pixels);
  Input& input = Input::Current();
  if (touch == Touch::Down) input.Press(finger, at);
  if (touch == Touch::Moved) input.Move(finger, at);
  if (touch == Touch::Up) {
    input.Release(finger, at);
    touching[slot] = false;
  }
}

void WindowInput::BackKey(bool down) {
  if (down) {
    backPressed = true;
    Input::Current().SetBackHeld(true);
  } else if (backPressed) {
    // Pressed since the last `BeginPump`, so letting go now would hide the press from the frame;
    // the next pump releases it.
    backReleaseDue = true;
  } else {
    Input::Current().SetBackHeld(false);
  }
}

void WindowInput::Focus(bool value) {
  focused = value;
  UpdatePause();
}

void WindowInput::Minimise(bool value) {
  minimised = value;
  UpdatePause();
}

void WindowInput::UpdatePause() {
  const bool wanted = !focused || minimised;
  // A window both minimised and unfocused pauses once, and resumes only when both have ended.
  if (wanted == pausing) return;
  pausing = wanted;
  if (pausing) {
    Application::Pause();
  } else if (Application::IsPaused()) {
    Application::Resume();
  }
}

}  // namespace orvell
