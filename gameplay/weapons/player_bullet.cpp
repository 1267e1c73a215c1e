/*
 * Carries a projectile from arming to its return to the pool. `InitBullet` stores the weapon's
 * numbers and calls `ShotBullet`, which starts a tween; contacts lead to `Hit` or
 * `ImpactObstacle`, and a finished flight leads to `OnMaxDistance`. `isInitilize` is true from
 * arming to `Despawn` and gates the contacts. Derived kinds override single stages of this path.
 */
#include "gameplay/weapons/player_bullet.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/disposables.h"
#include "foundation/damageable.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<PlayerBullet> kPlayerBullet;

}  // namespace

void PlayerBullet::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("CanImpactObstacle", CanImpactObstacle);
  fields("hitFx", hitFx).Optional();
  fields("hitSfx", hitSfx).Optional();
  fields("fxScale", fxScale).Positive();
  fields("layerCast", layerCast);
  fields("piercing", piercing);
}

void PlayerBullet::InitBullet(float bulletDamage_, float pushBackForce_, float bulletSpeed_, float bulletMaxdistance,
                              float areaScale_, float duration_, float interval_) {
  isInitilize = true;
  pushBackForce = pushBackForce_;
  bulletDamage = bulletDamage_;
  bulletSpeed = bulletSpeed_;
  maxDistance = bulletMaxdistance;
  duration = duration_;
  interval = interval_;
  areaScale = areaScale_;
  // Must stay last, as the overrides read the fields set above.
  ShotBullet();
}

void PlayerBullet::ShotBullet() {
  SceneObject& self = Object();
  // The object is pooled and may be used again, so no earlier tween may go on pulling it.
  Tweens::Kill(self);
  const Vec2 end = self.Position() + self.Up() * MaxDistance();
  Tweens::Move(self, end, Speed{BulletSpeed()}).Eased(Ease::Linear).OnComplete([this] { EndAfterLastWay(); });
}

void PlayerBullet::EndAfterLastWay() {
  // A step's timers fire before its contacts, so the second step's timers come after the first step's contacts.
  Timers().After(Wait::NextStep(), [this] { Timers().After(Wait::NextStep(), [this] { OnMaxDistance(); }); });
}

void PlayerBullet::OnMaxDistance() { Despawn(); }

void PlayerBullet::OnContactEnter(Collider& other) {
  // `Despawn` clears the flag, so once a projectile is spent, further contacts delivered in the
  // same step do nothing.
  if (!isInitilize) return;
  SceneObject& body = other.Object();
  if (auto* enemy = body.Get<Damageable>()) {
    Hit(*enemy, body);
  } else if (CanImpactObstacle) {
    ImpactObstacle();
  }
}

// A projectile that does not pierce hurts one enemy and is spent; a piercing one flies on to its
// full distance.
void PlayerBullet::Hit(Damageable& enemy, SceneObject& body) {
  PlayFx(body.Position());
  enemy.TakeDamage(bulletDamage, pushBackForce, nullptr, false, true);
  if (!piercing) Despawn();
}

void PlayerBullet::PlayFx(Vec2 position) {
  if (hitFx) Helper::SpawnEffect(hitFx, position, nullptr, fxScale);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
}

void PlayerBullet::ImpactObstacle() {
  // Piercing carries a projectile through obstacles as well as enemies.
  if (!piercing) Despawn();
}

void PlayerBullet::Despawn() {
  isInitilize = false;
  PoolingObject::Despawn();
}

}  // namespace orvell
