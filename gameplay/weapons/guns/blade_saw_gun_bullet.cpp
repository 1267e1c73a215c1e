#include "gameplay/weapons/guns/blade_saw_gun_bullet.h"

#include <glm/geometric.hpp>

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/player.h"

namespace orvell {
namespace {

const Registered<BladeSawGunBullet> kBladeSawGunBullet;

/// Turns of the blade on one spin: in effect it never stops by itself.
constexpr float kTurns = 1000;
/// How much further than its distance the saw flies on its way back, through the vehicle.
constexpr float kReturnReach = 3;
/// Closer than this to the vehicle, the saw has no way back to take.
constexpr float kNearVehicle = 0.00001F;

}  // namespace

void BladeSawGunBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("Icon", Icon);
  fields("rotateSpeed", rotateSpeed).Positive();
  fields("goCurve", goCurve);
  fields("returnCurve", returnCurve);
}

void BladeSawGunBullet::ShotBullet() {
  Object().SetLocalScale(areaScale);
  SceneObject& blade = Icon->Object();
  spin = Tweens::RotateBy(blade, 360 * kTurns, Speed{rotateSpeed}).Eased(Ease::Linear);
  GoOut(Position() + Object().Up() * MaxDistance());
}

void BladeSawGunBullet::GoOut(Vec2 point) {
  Tweens::Move(Object(), point, Speed{BulletSpeed()}).Eased(goCurve).OnComplete([this] {
    if (duration <= 0) return GoBack();
    Timers().After(duration, [this] { GoBack(); });
    // The data gives every saw a hit rate; without one it would grind once a frame.
    if (interval > 0) Timers().Every(interval, [this] { CastDamage(); });
  });
}

void BladeSawGunBullet::GoBack() {
  Timers().Dispose();
  const Vec2 toVehicle = Player::Instance->Position() - Position();
  const float length = glm::length(toVehicle);
  const Vec2 direction = length < kNearVehicle ? Vec2(0) : toVehicle / length;
  const Vec2 end = Position() + direction * (MaxDistance() * kReturnReach);
  Tweens::Move(Object(), end, Speed{BulletSpeed()}).Eased(returnCurve).OnComplete([this] { Despawn(); });
}

void BladeSawGunBullet::CastDamage() {
  Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage(), pushBackForce, nullptr, hitFx, fxScale,
                     false, hitSfx);
}

void BladeSawGunBullet::StopSpin() { spin.Kill(); }

void BladeSawGunBullet::Despawn() {
  StopSpin();
  PlayerBullet::Despawn();
}

void BladeSawGunBullet::OnDisable() {
  StopSpin();
  PlayerBullet::OnDisable();
}

}  // namespace orvell
