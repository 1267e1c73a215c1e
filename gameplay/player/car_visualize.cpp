#include "gameplay/player/car_visualize.h"

#include <cmath>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pooling_object.h"
#include "foundation/records/enumerations.h"
#include "gameplay/skills/skill_controller.h"

namespace orvell {
namespace {

const Registered<CarVisualize> kCarVisualize;

/// World units above its seat that the idle turret rises to, and the seconds each way.
constexpr float kBobHeight = 0.1F;
constexpr float kBobTime = 0.1F;
/// Degrees from the muzzle's right axis to its up axis.
constexpr float kFlashAlongBarrel = 90;

}  // namespace

void CarVisualize::Describe(Fields& fields) {
  fields("vehicleType", vehicleType);
  fields("charAnim", charAnim).Optional();
  fields("rotateBase", rotateBase).Optional();
  fields("offsetGunAngle", offsetGunAngle);
  fields("pinGun", pinGun);
  fields("firePosTransform", firePosTransform).Optional();
  fields("gunFx", gunFx).Optional();
  fields("fxScale", fxScale).Positive();
  fields("useSpine", useSpine);
  fields("iconCar", iconCar).Optional();
  fields("iconGun", iconGun).Optional();
  fields("carSpine", carSpine).Optional();
  fields("gunSpine", gunSpine).Optional();
}

void CarVisualize::OnCreate() {
  if (firePosTransform) muzzleOnGun = firePosTransform->LocalPosition();
  if (rotateBase) {
    seatOnBody = rotateBase->LocalPosition();
    TurnGun(rotateBase->Rotation());
  }
  ResetVisual();
}

void CarVisualize::ResetVisual() {
  StopBob();
  if (!rotateBase) return;
  SceneObject& gun = *rotateBase;
  const Vec2 seat = seatOnBody;
  idleTween = Tweens::Between(*this, 0.0F, kBobHeight, kBobTime, [&gun, seat](float rise) {
                gun.SetLocalPosition(seat + Vec2(0, rise));
              }).Yoyo();
}

void CarVisualize::InitVisual() {
  // The run's weapons fire from this turret and its muzzle.
  if (SkillController* skills = SkillController::Instance) {
    skills->GunTransform = rotateBase;
    skills->GunFirePos = firePosTransform;
  }
  StopBob();
}

void CarVisualize::StopBob() {
  idleTween.Kill();
  // A turret stopped halfway up would float above its seat for the whole run.
  if (rotateBase) rotateBase->SetLocalPosition(seatOnBody);
}

void CarVisualize::HideVisual() {
  ResetVisual();
  Object().SetActive(false);
}

void CarVisualize::ShowVisual() {
  Object().SetActive(true);
  InitVisual();
}

void CarVisualize::UseWeapon(float /*timeAttack*/) {
  if (!rotateBase || pinGun) return;
  TurnGun(Helper::Get2DAngle(Player::Instance->Target - rotateBase->Position()) - offsetGunAngle);
}

void CarVisualize::TurnGun(float degrees) {
  rotateBase->SetRotation(degrees);
  // A turret aiming backwards would be drawn upside down; the muzzle keeps to the mirrored barrel.
  const bool upsideDown = std::abs(Helper::Get180Anlge(degrees)) > 90;
  if (iconGun != nullptr) iconGun->flipY = upsideDown;
  if (firePosTransform)
    firePosTransform->SetLocalPosition({muzzleOnGun.x, upsideDown ? -muzzleOnGun.y : muzzleOnGun.y});
}

float CarVisualize::GetAngle(Vec2 vehiclePoint, Vec2 hitPoint) {
  return Helper::Get2DAngle(hitPoint - vehiclePoint) - 90;
}

void CarVisualize::ReturnGun() {
  if (!pinGun && rotateBase) rotateBase->SetLocalRotation(offsetGunAngle);
}

void CarVisualize::PlayFx() {
  if (!gunFx || !firePosTransform) return;
  SceneObject& flash = ObjectPooler::Instance->Spawn(gunFx).Object();
  flash.AttachTo(firePosTransform);
  flash.SetLocalPosition(Vec2(0));
  // Flashes are drawn along +x, and the muzzle's up axis runs out of the barrel.
  flash.SetLocalRotation(kFlashAlongBarrel);
  flash.SetLocalScale(fxScale);
}

void CarVisualize::CheckSorting() {
  // Truncated toward zero.
  const auto order = static_cast<std::int32_t>(Position().y * 100);
  if (useSpine) {
    if (carSpine != nullptr) carSpine->sortingOrder = order;
    if (gunSpine != nullptr) gunSpine->sortingOrder = order + 1;
    return;
  }
  if (iconCar != nullptr) iconCar->sortingOrder = order;
  if (iconGun != nullptr) iconGun->sortingOrder = order + 1;
}

}  // namespace orvell
