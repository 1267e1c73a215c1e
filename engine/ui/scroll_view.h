#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace orvell::ui {

class RectTransform;

/// Moves its content under its viewport (its own rectangle, which a `RectClip` beside it clips to) as a finger
/// drags it, glides on with the finger's speed when let go, and never shows past the content's edges. A drag that
/// starts on a button of the content scrolls instead of clicking it.
class ScrollView : public Component, public PointerListener {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  void OnFrame() override;

  /// From 0 at the top (or left) to 1 at the bottom (or right).
  float VerticalPosition() const;
  void SetVerticalPosition(float share);
  void StopMoving() { velocity = Vec2(0); }

  bool OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool TakesDragsOfChildren() const override { return true; }

  RectTransform* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  /// The share of its speed that the gliding content keeps after a second.
  float deceleration = 0.135F;

 private:
  /// Moves the content by `offset` (the viewport's units), no farther than its edges allow; returns how far.
  Vec2 MoveBy(Vec2 offset);
  /// How far the content may move each way before it shows past an edge.
  Bounds Slack() const;

  int finger = -1;
  Vec2 velocity{0};  ///< Viewport units a second.
};

}  // namespace orvell::ui
