#include "gameplay/weapons/flames/flame_gun_burning_bullet.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<FlameGunBurningBullet> kFlameGunBurningBullet;

/// The push of a burn's tick: enough to make the hit felt, too little to move the enemy.
constexpr float kTickPush = 0.01F;

}  // namespace

void FlameGunBurningBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("fxBurn", fxBurn).Optional();
}

void FlameGunBurningBullet::Check(Checks& checks) const {
  checks.That(fxBurn == nullptr || fxBurn->loopAnim, "fxBurn must loop");
}

void FlameGunBurningBullet::ShotBullet() {
  Object().SetActive(true);
  if (fxBurn != nullptr) fxBurn->OnSpawn();
  Enemy* enemy = e.Get();
  if (enemy == nullptr) return Despawn();
  // A refresh of the same enemy's burn listens once.
  if (listenedTo.Get() != enemy) {
    if (Enemy* earlier = listenedTo.Get()) earlier->OnEnemyDie.Remove(*this);
    enemy->OnEnemyDie.Add(*this, [this](Enemy& dead) { OnEnemyDie(dead); });
    listenedTo = enemy;
  }
  Timers().Dispose();
  Timers().Every(intervalMul * interval, [this] {
    if (Enemy* burning = e.Get()) burning->TakeDamage(damageMul * BulletDamage(), kTickPush, nullptr, false, false);
  });
  Timers().After(duration * durationMul, [this] {
    if (Enemy* burning = e.Get()) return OnEnemyDie(*burning);
    Despawn();
  });
}

void FlameGunBurningBullet::OnEnemyDie(Enemy& enemy) {
  enemy.OnEnemyDie.Remove(*this);
  Despawn();
}

void FlameGunBurningBullet::Despawn() {
  if (Enemy* enemy = listenedTo.Get()) enemy->OnEnemyDie.Remove(*this);
  listenedTo = {};
  e = {};
  // Given back while under the enemy, it would be taken along by the enemy's own give-back and lost to its pool.
  Object().SetParent(nullptr);
  PlayerBullet::Despawn();
}

void FlameGunBurningBullet::OnDisable() {
  PlayerBullet::OnDisable();
  if (!IsInitilize()) return;
  // Hidden first, so that leaving the enemy does not show it again.
  Object().SetActive(false);
  Despawn();
}

}  // namespace orvell
