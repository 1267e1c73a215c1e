#include "gameplay/weapons/guns/rocket_gun_bullet.h"

#include "foundation/helper.h"

namespace orvell {
namespace {

const Registered<RocketGunBullet> kRocketGunBullet;

}  // namespace

void RocketGunBullet::Hit(Damageable& /*enemy*/, SceneObject& /*body*/) { CastDamage(); }

void RocketGunBullet::OnMaxDistance() { CastDamage(); }

void RocketGunBullet::CastDamage() {
  // Two enemies met in one step would blow it up twice.
  if (!isInitilize) return;
  const Vec2 centre = Position();
  // The blast is drawn as wide as it hits: its effect is a world unit across at scale 1.
  if (hitFx) Helper::SpawnEffect(hitFx, centre, nullptr, areaScale);
  Helper::CastDamage(centre, areaScale * 0.5F, layerCast, bulletDamage, pushBackForce, nullptr, {}, 1, false, hitSfx);
  Despawn();
}

}  // namespace orvell
