#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace orvell {

/// One change of a finger, in canvas units from the top left (y running down). The mouse is finger 0.
struct PointerEvent {
  enum class Kind { Press, Move, Release };

  Kind kind;
  int finger;
  Vec2 position;
};

/// What the player did since the last frame. The window, or a test, or the playtest driver, feeds it; the frame
/// hands it on at its start.
class Input {
 public:
  static Input& Current();

  void Press(int finger, Vec2 position) { pending.push_back({PointerEvent::Kind::Press, finger, position}); }
  void Move(int finger, Vec2 position) { pending.push_back({PointerEvent::Kind::Move, finger, position}); }
  void Release(int finger, Vec2 position) { pending.push_back({PointerEvent::Kind::Release, finger, position}); }
  /// The back key (Escape) held down or let go.
  void SetBackHeld(bool held) { backHeld = held; }

  /// The events of this frame, oldest first.
  const std::vector<PointerEvent>& Events() const { return current; }
  bool IsBackHeld() const { return backHeld; }

  /// Makes what was fed since the last call this frame's events.
  void BeginFrame() {
    current.swap(pending);
    pending.clear();
  }

 private:
  std::vector<PointerEvent> pending;
  std::vector<PointerEvent> current;
  bool backHeld = false;
};

}  // namespace orvell
