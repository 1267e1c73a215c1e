/*
 * Tweens a bottle to its landing point, then keeps a fire there on timers until the burn runs out.
 * ShotBullet starts the flight, whose completion calls StartBurn; that spawns the fire and
 * schedules both the damage ticks and TimeOut, which plays the closing effects and ends in
 * Despawn. The landing point and the spin must be set before ShotBullet, which reads them as it
 * starts the tweens.
 */
#include "gameplay/weapons/flames/molotov_bullet.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<MolotovBullet> kMolotovBullet;

}  // namespace

void MolotovBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("icon", icon);
  fields("exploseFx", exploseFx).Optional();
  fields("fadeFx", fadeFx).Optional();
  fields("groundFx", groundFx).Optional();
}

void MolotovBullet::ShotBullet() {
  SceneObject& self = Object();
  icon->SetEnabled(true);
  Tweens::Kill(self);
  // Flight time comes from the full range, not the real distance to the landing point: range 6 at
  // speed 12 takes 0.5 seconds, however near the target. A speed of zero gives zero seconds rather
  // than a division by zero.
  const float seconds = BulletSpeed() > 0 ? MaxDistance() / BulletSpeed() : 0;
  Tweens::Move(self, tarGetPos, seconds).Eased(Ease::Linear).OnComplete([this] { StartBurn(); });
  Tweens::RotateBy(self, rotateAngle, seconds).Eased(Ease::Linear);
}

void MolotovBullet::StartBurn() {
  icon->SetEnabled(false);
  const Vec2 at = Position();
  if (exploseFx) Helper::SpawnEffect(exploseFx, at, nullptr, areaScale);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
  currentFx = hitFx ? Helper::SpawnEffect(hitFx, at, nullptr, areaScale) : nullptr;
  // Drops the timers already set on this bullet, so that just this burn's ticks and its end are
  // pending.
  Timers().Dispose();
  Timers().Every(interval, [this] { CastDamage(); });
  Timers().After(duration, [this] { TimeOut(); });
}

void MolotovBullet::CastDamage() {
  Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage(), pushBackForce, nullptr, {}, 1, false,
                     nullptr);
}

void MolotovBullet::TimeOut() {
  PoolingObject* fire = currentFx.Get();
  // Taken before Despawn gives the fire back; if the fire has already gone, the bottle's own
  // position stands in.
  const Vec2 at = fire != nullptr ? fire->Position() : Position();
  if (fadeFx) Helper::SpawnEffect(fadeFx, at, nullptr, areaScale);
  if (groundFx) Helper::SpawnEffect(groundFx, at, nullptr, areaScale);
  Despawn();
}

void MolotovBullet::Despawn() {
  // A fire that went back by itself reads as gone, and may already burn for another bottle.
  if (PoolingObject* fire = std::exchange(currentFx, {}).Get()) fire->Despawn();
  PlayerBullet::Despawn();
}

}  // namespace orvell
