/*
 * Sizes the zone to its area and deals one shock each time ShotBullet runs, with no timer of its
 * own: the repeat rate is up to the caller. The targets returned by the damage call are the ones
 * then slowed.
 */
#include "gameplay/weapons/flames/shock_zone_bullet.h"

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_mover.h"

namespace orvell {
namespace {

const Registered<ShockZoneBullet> kShockZoneBullet;

}  // namespace

void ShockZoneBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("childFx", childFx).Optional();
  fields("valueReduce", valueReduce).That(valueReduce >= 0 && valueReduce <= 1, "must be from 0 to 1");
}

void ShockZoneBullet::OnEnable() {
  if (childFx != nullptr) childFx->OnSpawn();
}

void ShockZoneBullet::ShotBullet() {
  Object().SetLocalScale(areaScale);
  CastDamage();
}

void ShockZoneBullet::CastDamage() {
  for (Damageable* target : Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage(), pushBackForce,
                                               nullptr, {}, 1, false, nullptr)) {
    auto* enemy = dynamic_cast<Enemy*>(target);
    // The share is assigned, not added, so shocks do not stack: at 0.3, ten shocks still leave
    // 0.3. A target that is no Enemy, or has no mover, just takes the damage.
    if (enemy != nullptr && enemy->mover != nullptr) enemy->mover->moveSpeedReduce = valueReduce;
  }
}

}  // namespace orvell
