/*
 * Draws a vehicle as two layered images, looked up by type in a table of looks that comes from
 * content. Check reports vehicle types without a look, while Show tolerates them by hiding both
 * images. Place does the geometry for either image, so body and turret share one scale and one
 * pivot rule.
 */
#include "screens/garage/vehicle_showcase.h"

#include <string>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace orvell {
namespace {

const Registered<VehicleShowcase> kVehicleShowcase;

/// Sizes the image to its sprite and puts the sprite's pivot at `at`.
void Place(ui::Image& image, const Sprite* sprite, Vec2 at, float scale) {
  image.sprite = sprite;
  // Set on each call, so an image hidden for one vehicle comes back with the next that has a
  // sprite.
  image.Object().SetActive(sprite != nullptr);
  if (sprite == nullptr) return;
  auto* rect = image.Object().Get<ui::RectTransform>();
  // Converts the pivot to a fraction of the size and flips y: (20, 30) in a 100 by 40 sprite
  // becomes (0.2, 0.25).
  rect->SetPivot({sprite->pivot.x / sprite->size.x, 1 - sprite->pivot.y / sprite->size.y});
  rect->SetSize(sprite->size * scale);
  // The offset is scaled like the size, which keeps the turret on its seat at any scale.
  rect->SetAnchoredPosition(at * scale);
}

}  // namespace

void VehicleLook::Describe(Fields& fields) {
  fields("body", body);
  fields("turret", turret);
  fields("seat", seat);
}

void VehicleShowcase::Describe(Fields& fields) {
  fields("body", body);
  fields("turret", turret);
  fields("scale", scale).Positive();
  fields("looks", looks);
}

void VehicleShowcase::Check(Checks& checks) const {
  for (const EVehicleType vehicle : EnumValues<EVehicleType>()) {
    checks.That(looks.Find(vehicle) != nullptr, "has no look for " + std::string(EnumName(vehicle)));
  }
}

void VehicleShowcase::Show(EVehicleType vehicle) {
  const VehicleLook* look = looks.Find(vehicle);
  Place(*body, look != nullptr ? look->body : nullptr, Vec2(0), scale);
  Place(*turret, look != nullptr ? look->turret : nullptr, look != nullptr ? look->seat : Vec2(0), scale);
}

}  // namespace orvell
