/*
 * Draws a text at its object's place in the world through the main camera, and draws nothing while
 * there is none.
 */
#include "engine/ui/world_text.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace orvell::ui {

const Registered<WorldText> kWorldText;

void WorldText::Describe(Fields& fields) {
  TextBase::Describe(fields);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void WorldText::OnDraw() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const float perArtUnit = 1 / Sprite::kArtUnitsPerWorldUnit;
  // Applied from right to left: art units to the object's local units, then to the world, then to
  // the canvas.
  const Affine toCanvas = camera->WorldToCanvas() * Object().World() * Affine{{perArtUnit, 0}, {0, perArtUnit}, {0, 0}};
  DrawIn(WorldKey(Object(), sortingLayer, sortingOrder), toCanvas, {}, kWhite, false);
}

}  // namespace orvell::ui
