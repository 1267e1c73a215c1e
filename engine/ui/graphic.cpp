/*
 * Tests taps against the owner's `RectTransform`; an object without one is never hit.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace orvell::ui {

bool Graphic::HitsAt(Vec2 canvasPoint) const {
  const auto* rect = Owner().Get<RectTransform>();
  return rect != nullptr && rect->ContainsCanvasPoint(canvasPoint);
}

}  // namespace orvell::ui
