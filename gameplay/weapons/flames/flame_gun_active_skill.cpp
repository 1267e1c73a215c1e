/*
 * Runs the flamethrower's volleys as a set of timers that end together. ExcuteSkill sizes the
 * damage circle and starts separate timers for aiming, damage and puffs, and StopBurn drops them
 * all when the duration is over. CastDamage strikes what lies in the circle and, when evolved,
 * hands the living enemies it hit to SetBurning. The burns outlive the spray, so they are held in
 * a list until Dispose gives them back.
 */
#include "gameplay/weapons/flames/flame_gun_active_skill.h"

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "foundation/damageable.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/weapons/flames/flame_gun_burning_bullet.h"

namespace orvell {
namespace {

const Registered<FlameGunActiveSkill> kFlameGunActiveSkill;

}  // namespace

void FlameGunActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("flameFx", flameFx);
  fields("randomAngle", randomAngle).NotNegative();
  fields("damagingCircle", damagingCircle);
  fields("layerCast", layerCast);
  fields("damageMul", damageMul).NotNegative();
  fields("intervalMul", intervalMul).Positive();
  fields("durationMul", durationMul).NotNegative();
  fields("gunSfx", gunSfx).Optional();
}

void FlameGunActiveSkill::Check(Checks& checks) const {
  checks.That(!IsEvoleSkill || (bulletPrefabs && bulletPrefabs->Object().Get<FlameGunBurningBullet>() != nullptr),
              "an evolved flamethrower's bulletPrefabs must name a template with a FlameGunBurningBullet");
}

void FlameGunActiveSkill::Init() {
  // The first volley, which the base starts, places it already.
  area = damagingCircle;
  ActiveSkill::Init();
  // The flame's area turns with the muzzle, ahead of it along its up axis; it keeps its place on the way.
  if (firePos) damagingCircle->Object().AttachTo(firePos.Get());
}

void FlameGunActiveSkill::Dispose() {
  StopBurn();
  burns.DespawnAll();
  // Taken back from the muzzle before the base destroys the weapon, so that the circle goes with
  // it instead of staying on the vehicle.
  if (CircleCollider* circle = area.Get()) circle->Object().AttachTo(&Object());
  ActiveSkill::Dispose();
}

void FlameGunActiveSkill::ExcuteSkill() {
  if (CircleCollider* circle = area.Get()) {
    // The area scale is the circle's diameter. At a scale of 4 the radius is 2, and with a local
    // scale of 1 the centre lies 2 ahead, so the flame reaches from the muzzle to 4 units out.
    const float reach = baseAreaScale * 0.5F;
    circle->radius = reach;
    circle->Object().SetLocalPosition(Vec2(0, reach * circle->Object().LocalScale().x));
  }
  UseWeapon(0);
  StopMiniObserve();
  miniDisposables.emplace(*this);
  // More projectiles make a denser flame.
  const float tick = 1 / (baseHitPerSec + static_cast<float>(baseBulletNumb));
  // Keeps the turret following a target while the flame lasts.
  miniDisposables->Every(1.0, [] { UseWeapon(0); });
  // Ends all four timers of the volley, this one included.
  miniDisposables->After(baseDuration, [this] { StopBurn(); });
  // With a hit rate of 4 and one projectile, tick is 1 / 5 = 0.2 seconds.
  miniDisposables->Every(tick, [this] { CastDamage(); });
  // Two puffs for each tick of damage.
  miniDisposables->Every(tick / 2, [this] { PlayFx(); });
}

void FlameGunActiveSkill::StopBurn() { StopMiniObserve(); }

void FlameGunActiveSkill::PlayFx() {
  if (gunSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(gunSfx, false);
  SceneObject* muzzle = firePos.Get();
  if (muzzle == nullptr) return;
  const float scale = Random::Range(0.8F * baseAreaScale, 1.2F * baseAreaScale);
  auto* puff = Helper::SpawnEffect<AnimationEffect>(flameFx, muzzle->Position(), nullptr, scale);
  if (puff == nullptr) return;
  puff->Object().SetRotation(muzzle->Rotation() + Random::Range(-randomAngle, randomAngle));
  if (baseBulletSpeed > 0) puff->SetPlayTime(0.5F / baseBulletSpeed);
}

void FlameGunActiveSkill::CastDamage() {
  const CircleCollider* circle = area.Get();
  if (circle == nullptr) return;
  const auto hit = Helper::CastDamage(circle->Position(), circle->radius, layerCast, baseDamage, pushBackForce, nullptr,
                                      {}, 1, false, nullptr);
  if (!IsEvoleSkill) return;
  for (Damageable* target : hit) {
    auto* enemy = dynamic_cast<Enemy*>(target);
    // A target that this tick killed gets no burn, nor does one that is not an Enemy.
    if (enemy != nullptr && enemy->IsAlive()) SetBurning(*enemy);
  }
}

// Keeps to one burn per enemy: a running one among its children is started afresh, and only
// without one is another spawned.
void FlameGunActiveSkill::SetBurning(Enemy& enemy) {
  FlameGunBurningBullet* burn = nullptr;
  for (const auto& child : enemy.Object().Children()) {
    auto* found = child->Get<FlameGunBurningBullet>();
    if (found != nullptr && found->IsInitilize()) burn = found;
  }
  if (burn == nullptr) {
    burn = Helper::SpawnBullet<FlameGunBurningBullet>(bulletPrefabs, enemy.Position(), 0, &enemy.Object());
    if (burn == nullptr) return;
    // Only a new burn is listed; a refreshed one is there already and would be counted twice.
    burns.Add(*burn);
  }
  burn->Object().SetActive(true);
  // Set before InitBullet, because the burn's ShotBullet reads its enemy and factors to start its
  // timers, and gives itself back when it has no enemy.
  burn->e = &enemy;
  burn->damageMul = damageMul;
  burn->intervalMul = intervalMul;
  burn->durationMul = durationMul;
  InitBullet(*burn);
}

}  // namespace orvell
