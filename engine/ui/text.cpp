/*
 * Draws a text component inside its object's rectangle, leaving the layout and the glyphs to
 * `TextBase`.
 */
#include "engine/ui/text.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace orvell::ui {

const Registered<Text> kText;

void Text::Describe(Fields& fields) {
  TextBase::Describe(fields);
  fields("raycastTarget", raycastTarget);
}

void Text::Check(Checks& checks) const {
  TextBase::Check(checks);
  // Shrinking may go down to `minSize`, so both sizes are held to the limit.
  checks.That(fontSize >= kSmallestSize && minSize >= kSmallestSize, "a text on the canvas must be at least 16 units");
}

void Text::Draw(const Painter& painter) {
  const auto* rect = Object().Get<RectTransform>();
  // Without a rectangle the text is laid out unbounded, around the object's origin.
  Bounds box = rect != nullptr ? rect->LocalRect() : Bounds{};
  box.min.y -= painter.sink;
  box.max.y -= painter.sink;
  DrawIn(painter.key, painter.toCanvas, box, painter.tint, rect != nullptr);
}

}  // namespace orvell::ui
