#include "gameplay/weapons/guns/flame_burst_bullet.h"

#include "engine/animation/tween.h"

namespace orvell {
namespace {

const Registered<FlameBurstBullet> kFlameBurstBullet;

/// The scale it leaves the muzzle at, and the seconds it takes to reach its own.
constexpr float kSparkScale = 0.1F;
constexpr float kSwellTime = 1.5F;

}  // namespace

void FlameBurstBullet::ShotBullet() {
  PlayerBullet::ShotBullet();
  Object().SetLocalScale(kSparkScale);
  Tweens::Scale(Object(), areaScale, kSwellTime);
}

}  // namespace orvell
