#include "gameplay/weapons/flames/flame_gun_evole_ground_burn.h"

#include <utility>

#include "foundation/helper.h"

namespace orvell {
namespace {

const Registered<FlameGunEvoleGroundBurn> kFlameGunEvoleGroundBurn;

}  // namespace

void FlameGunEvoleGroundBurn::ShotBullet() {
  Object().SetLocalScale(areaScale);
  if (PoolingObject* earlier = std::exchange(fx, {}).Get()) earlier->Despawn();
  if (hitFx) fx = Helper::SpawnEffect(hitFx, Position(), nullptr, areaScale);
  Timers().Dispose();
  Timers().After(duration, [this] { Despawn(); });
  Timers().Every(interval, [this] { CastDamage(); });
}

void FlameGunEvoleGroundBurn::CastDamage() {
  Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage(), 0, nullptr, {}, 1, false, nullptr);
}

void FlameGunEvoleGroundBurn::Despawn() {
  // A fire that went back by itself reads as gone, and may already burn for another.
  if (PoolingObject* fire = std::exchange(fx, {}).Get()) fire->Despawn();
  PlayerBullet::Despawn();
}

}  // namespace orvell
