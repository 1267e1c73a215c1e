#include "engine/ui/button.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace orvell::ui {

const Registered<Button> kButton;

void Button::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("sink", sink).NotNegative();
}

void Button::OnDisable() { finger = -1; }

bool Button::IsInteractable() const { return interactable && IsRunning() && IsInteractableAt(Object()); }

Bounds Button::TapArea() const {
  const auto* rect = Object().Get<RectTransform>();
  if (rect == nullptr) return {Position(), Position()};
  Bounds area = rect->CanvasBounds();
  const Vec2 grow = glm::max(Vec2(0), Vec2(kSmallestTap) - area.Size()) * 0.5F;
  return {area.min - grow, area.max + grow};
}

bool Button::HitsAt(Vec2 canvasPoint) const {
  const auto* rect = Object().Get<RectTransform>();
  return rect != nullptr && (rect->ContainsCanvasPoint(canvasPoint) || TapArea().Contains(canvasPoint));
}

void Button::Click() {
  if (IsInteractable()) onClick();
}

bool Button::OnPointerDown(const Pointer& pointer) {
  // A second finger on a held button is swallowed, so that one press gives one click.
  if (finger >= 0) return true;
  if (!IsInteractable()) return false;
  finger = pointer.finger;
  over = true;
  return true;
}

void Button::OnPointerDrag(const Pointer& pointer) {
  if (pointer.finger == finger) over = HitsAt(pointer.position);
}

void Button::OnPointerUp(const Pointer& pointer) {
  if (pointer.finger != finger) return;
  finger = -1;
  over = false;
  if (!pointer.onTarget || pointer.cancelled) return;
  // With the developer tools on, each tap names its button, so that a test can tell where a real tap landed.
  if (Application::IsDeveloper()) Log::Info("tap: " + Object().name);
  Click();
}

}  // namespace orvell::ui
