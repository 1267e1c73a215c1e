/*
 * Runs a tower that stands still, ticks and implodes. `ShotBullet` starts the timers and the spin
 * of both parts, `CastDamage` does each tick, and `Explose` shrinks the tower, strikes once more
 * and despawns it. Every push is negated, with the tower passed along as its source.
 */
#include "gameplay/weapons/strikes/gravity_tower.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "foundation/damageable.h"
#include "foundation/helper.h"
#include "gameplay/effects/animation_effect.h"

namespace orvell {
namespace {

const Registered<GravityTower> kGravityTower;

/// Turns enough to last longer than any tower stands.
constexpr float kSpinTurns = 100;

}  // namespace

void GravityTower::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("Icon1", Icon1);
  fields("Icon2", Icon2);
  fields("rotateSpeed1", rotateSpeed1).Positive();
  fields("rotateSpeed2", rotateSpeed2).Positive();
  fields("lastWaveMultiple", lastWaveMultiple).NotNegative();
  fields("lastWaveScaleCurve", lastWaveScaleCurve);
  fields("lastWaveScaleTime", lastWaveScaleTime).NotNegative();
  fields("fieldFx", fieldFx).Optional();
}

void GravityTower::ShotBullet() {
  if (fieldFx != nullptr) fieldFx->PlayFx();
  // `Explose` leaves a tower at scale 0.1, so a reused one needs its size set again.
  Object().SetLocalScale(areaScale);
  disposable.emplace(*this);
  Timers().After(duration, [this] { Explose(); });
  if (interval > 0) Timers().Every(interval, [this] { CastDamage(); });
  // The first part is given a speed and the second a time; at 360 degrees a second both take 100
  // seconds for their 100 turns.
  Tweens::RotateBy(*Icon1, kSpinTurns * 360, Speed{rotateSpeed1}).Eased(Ease::Linear);
  Tweens::RotateBy(*Icon2, -kSpinTurns * 360, kSpinTurns * 360 / rotateSpeed2).Eased(Ease::Linear);
}

void GravityTower::CastDamage() {
  Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage(), -pushBackForce, &Object(), {}, 1, false,
                     hitSfx);
}

// Unlike the base it plays no effect and never despawns, so touching an enemy does not end the
// tower.
void GravityTower::Hit(Damageable& enemy, SceneObject& /*body*/) {
  enemy.TakeDamage(bulletDamage, -pushBackForce, &Object(), false, true);
}

void GravityTower::Explose() {
  Tweens::Scale(Object(), 0.1F, lastWaveScaleTime).Eased(lastWaveScaleCurve).OnComplete([this] {
    // The reach comes from `areaScale` and not from the shrunken object: an area of 4 still
    // strikes 2 units around. A multiple of 2 turns damage 10 into 20.
    Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage() * lastWaveMultiple,
                       -(lastWaveMultiple * pushBackForce), &Object(), {}, 1, false, nullptr);
    Despawn();
  });
}

void GravityTower::Despawn() {
  // These tweens belong to the parts and not to the tower, and outlast it unless they are stopped
  // here.
  Tweens::Kill(*Icon1);
  Tweens::Kill(*Icon2);
  PlayerBullet::Despawn();
}

}  // namespace orvell
