#include "gameplay/player/car_visualize.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pooling_object.h"
#include "foundation/records/enumerations.h"

namespace orvell {
namespace {

const Registered<CarVisualize> kCarVisualize;

}  // namespace

void CarVisualize::Describe(Fields& fields) {
  fields("vehicleType", vehicleType);
  fields("rotateBase", rotateBase).Optional();
  fields("offsetGunAngle", offsetGunAngle);
  fields("pinGun", pinGun);
  fields("firePosTransform", firePosTransform).Optional();
  fields("gunFx", gunFx).Optional();
  fields("fxScale", fxScale).Positive();
  fields("iconCar", iconCar).Optional();
  fields("iconGun", iconGun).Optional();
}

void CarVisualize::UseWeapon(float /*timeAttack*/) {
  if (!rotateBase || pinGun) return;
  const float rotation = Helper::Get2DAngle(Player::Instance->Target - rotateBase->Position()) - offsetGunAngle;
  rotateBase->SetRotation(rotation);
  // A turret aiming backwards would be drawn upside down.
  if (iconGun != nullptr) iconGun->flipY = std::abs(Helper::Get180Anlge(rotation)) > 90;
}

void CarVisualize::PlayFx() {
  if (!gunFx || !firePosTransform) return;
  SceneObject& flash = ObjectPooler::Instance->Spawn(gunFx).Object();
  flash.AttachTo(firePosTransform);
  flash.SetLocalPosition(Vec2(0));
  flash.SetLocalRotation(0);
  flash.SetLocalScale(fxScale);
}

void CarVisualize::CheckSorting() {
  const auto order = static_cast<std::int32_t>(Position().y * 100);
  if (iconCar != nullptr) iconCar->sortingOrder = order;
  if (iconGun != nullptr) iconGun->sortingOrder = order + 1;
}

}  // namespace orvell
