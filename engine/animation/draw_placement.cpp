#include "engine/animation/draw_placement.h"

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace orvell {
namespace {

/// Until the game's camera frames the world, it is seen from the origin, a canvas unit to an art unit.
constexpr float kCanvasUnitsPerWorldUnit = Sprite::kArtUnitsPerWorldUnit;

}  // namespace

void DrawPlacement::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("canvas", canvas);
}

void DrawPlacement::Check(Checks& checks) const {
  checks.That(checks.content.SortingLayer(sortingLayer).has_value(),
              "there is no sorting layer '" + sortingLayer + "'");
}

DrawKey DrawPlacement::Key() const {
  DrawKey key;
  key.space = canvas ? DrawKey::Space::Canvas : DrawKey::Space::World;
  key.layer = static_cast<std::uint8_t>(Application::GetContent().SortingLayer(sortingLayer).value_or(0));
  key.order = sortingOrder;
  return key;
}

Affine DrawPlacement::PlaneToCanvas() const {
  if (canvas) return {{1, 0}, {0, -1}, {0, DrawList::kCanvasSize.y}};
  return {{kCanvasUnitsPerWorldUnit, 0}, {0, -kCanvasUnitsPerWorldUnit}, DrawList::kCanvasSize / 2.0F};
}

}  // namespace orvell
