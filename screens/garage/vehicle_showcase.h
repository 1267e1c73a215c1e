#pragma once

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/records/enumerations.h"

namespace orvell {

struct Sprite;
namespace ui {
class Image;
}  // namespace ui

/// How a vehicle is drawn on a screen: its body, and its turret on its seat.
struct VehicleLook {
  void Describe(Fields& fields);

  const Sprite* body = nullptr;
  const Sprite* turret = nullptr;
  /// Where the turret's pivot sits on the body's, in art units with y up.
  Vec2 seat{0};
};

/// The browsed vehicle in the garage, drawn from the same art as on the battlefield.
class VehicleShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;

  void Show(EVehicleType vehicle);

  Handle<ui::Image> body;
  Handle<ui::Image> turret;
  /// Canvas units per art unit.
  float scale = 1;
  OrderedMap<EVehicleType, VehicleLook> looks;
};

}  // namespace orvell
