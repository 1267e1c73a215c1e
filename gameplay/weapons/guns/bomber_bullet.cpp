/*
 * Runs a bomb in two stages: a fuse animated by timers, then a routine that sets off the blasts.
 * StartAnim and StepAnim call each other, one frame per timer, until the burnt time reaches the
 * fuse length; StartExplose then starts IEExplose, which blasts the centre, works outward ring by
 * ring and despawns the bomb at the end.
 */
#include "gameplay/weapons/guns/bomber_bullet.h"

#include <algorithm>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<BomberBullet> kBomberBullet;

/// The central blast's effect is drawn larger than the scorch.
constexpr float kMainFxScale = 1.5F;

}  // namespace

void BomberBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("timeExplose", timeExplose).Positive();
  fields("stepDistance", stepDistance).NotNegative();
  fields("stepAngle", stepAngle);
  fields("exploseDelay", exploseDelay).NotNegative();
  fields("icon", icon);
  fields("animSprite", animSprite);
  fields("minAnimTime", minAnimTime).Positive();
  fields("animCurve", animCurve);
  fields("mainFx", mainFx).Optional();
  fields("grounFx", grounFx).Optional();
  fields("directionCount", directionCount).Positive();
}

// ShotBullet reads frame 0 and StepAnim takes a remainder by the frame count, so an empty list
// would break both.
void BomberBullet::Check(Checks& checks) const { checks.That(!animSprite.empty(), "animSprite needs a frame"); }

void BomberBullet::ShotBullet() {
  sprId = 0;
  icon->sprite = animSprite[0];
  // The previous explosion hid the icon, so a reused bomb has to show it again.
  icon->Object().SetActive(true);
  Object().SetLocalScale(areaScale);
  timeAlive = 0;
  StartAnim();
}

void BomberBullet::StartAnim() {
  // With a fuse of 1.5 seconds, a curve value of 0.8 gives a frame of 0.4 seconds; a value of 0.1
  // gives 0.05, which a minimum of 0.1 raises to 0.1. The minimum also keeps time advancing where
  // the curve falls to zero.
  timer = std::max(animCurve.Evaluate(timeAlive / timeExplose) * timeExplose / 3, minAnimTime);
  Timers().After(timer, [this] { StepAnim(); });
}

void BomberBullet::StepAnim() {
  sprId = (sprId + 1) % static_cast<int>(animSprite.size());
  icon->sprite = animSprite[sprId];
  // Adds the planned frame length, not measured time. The fuse is tested just at frame ends, so
  // the blast may come up to one frame after timeExplose.
  timeAlive += timer;
  if (timeAlive >= timeExplose) {
    StartExplose();
  } else {
    StartAnim();
  }
}

void BomberBullet::StartExplose() { StartRoutine(IEExplose()); }

Routine BomberBullet::IEExplose() {
  const Vec2 centre = Position();
  Blast(centre);
  if (grounFx) Helper::SpawnEffect(grounFx, centre, nullptr, areaScale);
  if (mainFx) Helper::SpawnEffect(mainFx, centre, nullptr, areaScale * kMainFxScale);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
  // Hides just the picture: the bomb itself must stay active to run the rings that follow.
  icon->Object().SetActive(false);
  // A whole number of degrees between the blasts of a ring.
  const int between = 360 / directionCount;
  for (int ring = 0; ring < exploseCount; ++ring) {
    // The wait comes before each ring, so the first ring also trails the central blast by one
    // delay.
    co_await exploseDelay;
    const auto k = static_cast<float>(ring + 1);
    for (int d = 0; d < directionCount; ++d) {
      // With 4 directions and a step of 45, ring 1 blasts at 45, 135, 225 and 315 degrees, and
      // ring 2 at 90, 180, 270 and 360, twice as far out.
      const float angle = static_cast<float>(d * between) + stepAngle * k;
      Explose(Helper::GetPositionFromAngle(centre, angle, stepDistance * areaScale * k));
    }
  }
  Despawn();
}

void BomberBullet::Explose(Vec2 point) {
  Blast(point);
  if (grounFx) Helper::SpawnEffect(grounFx, point, nullptr, areaScale);
  if (hitFx) Helper::SpawnEffect(hitFx, point, nullptr, areaScale);
  if (hitSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(hitSfx, false);
}

void BomberBullet::Blast(Vec2 point) {
  // No effect or sound goes with the hit, as the callers play their own.
  Helper::CastDamage(point, areaScale, layerCast, bulletDamage, pushBackForce, nullptr, {}, 1, false, nullptr);
}

}  // namespace orvell
