#include "engine/ui/world_text.h"

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/world_view.h"

namespace orvell::ui {

const Registered<WorldText> kWorldText;

void WorldText::Describe(Fields& fields) {
  TextBase::Describe(fields);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void WorldText::Check(Checks& checks) const {
  TextBase::Check(checks);
  checks.That(sortingLayer.empty() || checks.content.SortingLayer(sortingLayer).has_value(),
              "there is no sorting layer '" + sortingLayer + "'");
}

void WorldText::OnDraw() {
  const WorldView* view = WorldView::Main();
  if (view == nullptr) return;
  const float perArtUnit = 1 / Sprite::kArtUnitsPerWorldUnit;
  const Affine toCanvas = view->WorldToCanvas() * Object().World() * Affine{{perArtUnit, 0}, {0, perArtUnit}, {0, 0}};
  const int layer = sortingLayer.empty() ? 0 : Application::GetContent().SortingLayer(sortingLayer).value_or(0);
  DrawIn({DrawKey::Space::World, static_cast<std::uint8_t>(layer), sortingOrder}, toCanvas, {}, kWhite, false);
}

}  // namespace orvell::ui
