/*
 * Turns a placement into the two things a drawing needs: the key that sorts it and the transform
 * from its plane to the canvas.
 */
#include "engine/animation/draw_placement.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace orvell {

void DrawPlacement::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("canvas", canvas);
}

DrawKey DrawPlacement::Key(const SceneObject& object) const {
  if (!canvas) return WorldKey(object, sortingLayer, sortingOrder);
  return {DrawKey::Space::Canvas, static_cast<std::uint8_t>(sortingLayer.Index()), sortingOrder};
}

std::optional<Affine> DrawPlacement::PlaneToCanvas() const {
  // Flips y about the canvas height: 0 lands on the bottom edge, and 100 lands 100 units above it.
  if (canvas) return Affine{{1, 0}, {0, -1}, {0, DrawList::kCanvasSize.y}};
  if (const Camera* camera = Camera::Main()) return camera->WorldToCanvas();
  return std::nullopt;
}

}  // namespace orvell
