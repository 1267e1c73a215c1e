/*
 * Turns layer names into indices of the content's list, and layers into the keys that order
 * drawings. Renderers pass their object, layer and order to `WorldKey`, after `IsOffCanvas` has
 * let them drop what cannot be seen.
 */
#include "engine/render/sorting_layer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/field_source.h"
#include "engine/core/engine_local.h"
#include "engine/render/sorting_group.h"

namespace orvell {
namespace {

struct DefaultLayer {
  int index = Application::GetContent().SortingLayer("Default").value_or(0);
};

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
  const std::optional<int> index = Application::GetContent().SortingLayer(name);
  if (!index) throw std::invalid_argument(fmt::format("there is no sorting layer '{}'", name));
  return {*index};
}

int SortingLayer::Index() const { return index >= 0 ? index : EngineLocal<DefaultLayer>().index; }

void ReadValue(const FieldSource& source, SortingLayer& layer) {
  const std::optional<int> index = source.content.SortingLayer(source.node.Text());
  if (!index) source.node.Fail(fmt::format("there is no sorting layer '{}'", source.node.text));
  layer.index = *index;
}

DrawKey WorldKey(const SceneObject& object, SortingLayer layer, std::int32_t order) {
  const auto own = static_cast<std::uint8_t>(layer.Index());
  if (SortingGroup::RunningCount() > 0) {
    // The climb starts at the object itself, so a group beside the renderer counts. A group that
    // is not running is passed over in favour of one further up.
    for (const SceneObject* above = &object; above != nullptr; above = above->Parent()) {
      const SortingGroup* group = above->Get<SortingGroup>();
      if (group == nullptr || !group->IsRunning()) continue;
      return {DrawKey::Space::World, static_cast<std::uint8_t>(group->sortingLayer.Index()), group->sortingOrder, own,
              order};
    }
  }
  return {DrawKey::Space::World, own, order};
}

bool IsOffCanvas(const Affine& toCanvas, const Bounds& local) {
  const Vec2 centre = toCanvas.Point(local.Centre());
  const Vec2 half = local.Size() * 0.5F;
  // The farther of two neighbouring corners gives the radius of a circle round the mapped box; the
  // opposite corners lie equally far. The circle holds the box at any rotation, so some drawings
  // just outside still pass. With halves 3 and 4 unscaled the reach is 5: a centre at x = -6 is
  // off, one at -5 is not.
  const float reach = std::max(Length(toCanvas.Vector(half)), Length(toCanvas.Vector({half.x, -half.y})));
  return centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > DrawList::kCanvasSize.x ||
         centre.y - reach > DrawList::kCanvasSize.y;
}

}  // namespace orvell
