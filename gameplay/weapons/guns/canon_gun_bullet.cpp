#include "gameplay/weapons/guns/canon_gun_bullet.h"

#include "engine/content/fields.h"
#include "foundation/damageable.h"
#include "foundation/helper.h"

namespace orvell {
namespace {

const Registered<CanonGunBullet> kCanonGunBullet;

}  // namespace

void CanonGunBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("ExploseDamageMulti", ExploseDamageMulti).NotNegative();
}

void CanonGunBullet::Hit(Damageable& enemy, SceneObject& /*body*/) {
  const Vec2 centre = Position();
  // The splash is drawn as wide as it hits: its effect is a world unit across at scale 1.
  if (hitFx) Helper::SpawnEffect(hitFx, centre, nullptr, areaScale);
  enemy.TakeDamage(bulletDamage, pushBackForce, nullptr, false, true);
  Helper::CastDamage(centre, areaScale * 0.5F, layerCast, bulletDamage * ExploseDamageMulti, pushBackForce, nullptr, {},
                     1, false, hitSfx);
  if (!piercing) Despawn();
}

}  // namespace orvell
