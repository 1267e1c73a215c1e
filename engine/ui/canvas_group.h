#pragma once

#include "engine/scene/tinted.h"

namespace orvell::ui {

/// Settings for all of a part of the canvas: its colour (chiefly its alpha) multiplies all below it, and it can
/// make the buttons below it deaf, or let taps pass through it altogether.
class CanvasGroup : public Tinted {
 public:
  void Describe(Fields& fields) override;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Whether the buttons below it respond. They still stop taps when they do not.
  bool interactable = true;
  /// Whether the elements below it stop taps at all.
  bool blocksTaps = true;
};

/// Whether every group above the object lets its buttons respond.
bool IsInteractableAt(const SceneObject& object);

}  // namespace orvell::ui
