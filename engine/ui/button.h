#pragma once

#include "engine/core/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace orvell::ui {

/// Clicks when a finger that pressed it lets go on it. While held with the finger on it, it sinks: its picture's
/// top comes down by `sink` and all on it moves down with it, over its lip. It takes taps on at least 60 x 60 canvas
/// units around its middle, however small it is drawn.
class Button : public Component, public PointerListener, public RaycastTarget {
 public:
  static constexpr float kSmallestTap = 60;

  void Describe(Fields& fields) override;
  void OnDisable() override;

  /// It responds, and so do the groups above it.
  bool IsInteractable() const;
  /// Held by a finger that is on it.
  bool IsHeld() const { return finger >= 0 && over; }
  /// Canvas units that it is sunk by now.
  float SinkDepth() const { return IsHeld() ? sink : 0; }
  /// The area that takes its taps, in canvas units from the top left.
  Bounds TapArea() const;

  /// Clicks it as a tap would, if it is interactable.
  void Click();

  bool OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool IsRaycastTarget() const override { return true; }
  bool HitsAt(Vec2 canvasPoint) const override;

  /// A handler removed by its owner leaves the others.
  CallbackList<> onClick;
  bool interactable = true;
  float sink = 5;  ///< Canvas units.

 private:
  int finger = -1;  ///< The finger that holds it, or -1.
  bool over = false;
};

}  // namespace orvell::ui
