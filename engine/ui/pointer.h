#pragma once

#include "engine/core/geometry.h"

namespace orvell::ui {

/// One finger, as a pointer listener hears of it. Points are canvas units from the top left, y running down; a
/// `RectTransform` turns them into its own units.
struct Pointer {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the last event of this finger.
  Vec2 delta{0};
  /// At the release: the finger is still on the listener, with nothing drawn over it.
  bool onTarget = false;
  /// At the release: the press was taken away, by a scroll view that the finger began to drag.
  bool cancelled = false;
};

/// A component that hears one finger from its press to its release: the press lands on it or on an element below it
/// that takes none, and the drags and the release then come to it whatever opens in between.
class PointerListener {
 public:
  virtual ~PointerListener() = default;
  /// True takes the press; false lets it go on to the parents.
  virtual bool OnPointerDown(const Pointer& pointer) = 0;
  virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
  /// When a finger that pressed an element below it starts to drag, that press is cancelled and the drag comes
  /// here instead, as a scroll view needs.
  virtual bool TakesDragsOfChildren() const { return false; }
};

}  // namespace orvell::ui
