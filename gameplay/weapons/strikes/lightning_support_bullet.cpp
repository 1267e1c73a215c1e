/*
 * Takes a bolt through warning, fall, strike and rings. `ShotBullet` shows the ring and delays the
 * fall, whose end calls `CastDamage`; that either despawns the bolt or hands over to `IEExplose`,
 * whose timer sets off one ring a tick and despawns it after the last. The bolt stays out of its
 * pool until then, since the rings are measured from its position.
 */
#include "gameplay/weapons/strikes/lightning_support_bullet.h"

#include "engine/animation/tween.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<LightningSupportBullet> kLightningSupportBullet;

/// Seconds that the warning ring shows before the bolt falls.
constexpr float kWarningTime = 1;

}  // namespace

void LightningSupportBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("icon", icon);
  fields("timeFly", timeFly).NotNegative();
  fields("showWarning", showWarning);
  fields("ringWarning", ringWarning).Optional();
  fields("grounFx", grounFx).Optional();
  fields("exploseFx", exploseFx).Optional();
  fields("exploseDir", exploseDir);
  fields("exploseNumb", exploseNumb).NotNegative();
  fields("exploseDelay", exploseDelay).NotNegative();
  fields("stepDistance", stepDistance).NotNegative();
}

void LightningSupportBullet::Check(Checks& checks) const {
  // `IEExplose` divides 360 by this number.
  checks.That(exploseDir > 0, "exploseDir must be positive");
  checks.That(!showWarning || ringWarning, "a bolt that shows a warning needs its ringWarning");
}

void LightningSupportBullet::ShotBullet() {
  // A bolt that spread in rings went back to the pool with its icon hidden.
  icon->SetActive(true);
  if (showWarning) warningObj = Helper::SpawnEffect(ringWarning, tarPos, nullptr, areaScale);
  disposable.emplace(*this);
  // The bonus is in percent and shortens the fall only, not the warning: 0.2 seconds with 100
  // becomes 0.1.
  const float fall = timeFly / (1 + Player::Instance->BulletSpeedIncrease() / 100);
  // The wait is the same when no ring is shown.
  Timers().After(kWarningTime, [this, fall] {
    Tweens::Move(Object(), tarPos, fall).Eased(Ease::Linear).OnComplete([this] { CastDamage(); });
  });
}

void LightningSupportBullet::CastDamage() {
  // The ring goes at the moment of the strike, as the bolt itself may stay for its blasts.
  ReturnWarning();
  if (hitFx) Helper::SpawnEffect(hitFx, tarPos, nullptr, areaScale * fxScale);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
  Helper::CastDamage(tarPos, areaScale * 0.5F, layerCast, BulletDamage(), pushBackForce, nullptr, {}, 1, false,
                     nullptr);
  if (exploseNumb <= 0) {
    Despawn();
  } else {
    IEExplose();
  }
}

void LightningSupportBullet::IEExplose() {
  if (grounFx) Helper::SpawnEffect(grounFx, Position(), nullptr, areaScale * 0.5F);
  // Only the icon is hidden; the bolt's object stays active to run the timer below.
  icon->SetActive(false);
  ring = 0;
  Timers().Every(exploseDelay, [this] {
    // Whole degrees between the blasts of a ring.
    const int step = 360 / exploseDir;
    // An area of 2 and a step distance of 1 put the rings 1, 2 and 3 units out.
    const float radius = stepDistance * areaScale * 0.5F * static_cast<float>(ring + 1);
    // The default six blasts stand 60 degrees apart, the first at angle 0 in every ring, so the
    // rings line up in spokes.
    for (int d = 0; d < exploseDir; ++d) {
      Explose(Helper::GetPositionFromAngle(Position(), static_cast<float>(d * step), radius));
    }
    // Counts after the blasts, so with `exploseNumb` 2 the second tick still strikes before the
    // bolt leaves.
    if (++ring >= exploseNumb) Despawn();
  });
}

void LightningSupportBullet::Explose(Vec2 point) {
  // Each blast has the full damage and radius of the strike and is cast on its own, so
  // neighbouring blasts can overlap; only the effects are drawn at half the area scale.
  Helper::CastDamage(point, areaScale * 0.5F, layerCast, bulletDamage, pushBackForce, nullptr, {}, 1, false, nullptr);
  if (grounFx) Helper::SpawnEffect(grounFx, point, nullptr, areaScale * 0.5F);
  const Template<PoolingObject>& burst = exploseFx ? exploseFx : hitFx;
  if (burst) Helper::SpawnEffect(burst, point, nullptr, areaScale * 0.5F);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
}

void LightningSupportBullet::ReturnWarning() {
  // A ring that went back by itself reads as gone, even once another bolt has it.
  Helper::Despawn(warningObj.Get());
  // Emptying the handle lets this run again from `Despawn` after the strike has already given the
  // ring back.
  warningObj = {};
}

void LightningSupportBullet::Despawn() {
  // Covers a bolt that is taken away before it strikes, whose ring would otherwise stay behind.
  ReturnWarning();
  PlayerBullet::Despawn();
}

}  // namespace orvell
