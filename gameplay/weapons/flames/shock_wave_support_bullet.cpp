/*
 * Drives a ring's whole life with tweens: ShotBullet grows and fades it, ShrinkBack runs when the
 * growth completes, and Despawn follows either at once or after the echo. Scale is animated on the
 * ring's own object and alpha on its icon, so the two are stopped separately. Hits do not end it;
 * the tween chain does.
 */
#include "gameplay/weapons/flames/shock_wave_support_bullet.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/damageable.h"

namespace orvell {
namespace {

const Registered<ShockWaveSupportBullet> kShockWaveSupportBullet;

/// The alpha of a ring at its full size, and of one that has shrunk back.
constexpr float kGrownAlpha = 0.5F;
constexpr float kShrunkAlpha = 0.1F;
/// Where a ring starts, as a share of its area.
constexpr float kStartScale = 0.1F;

}  // namespace

void ShockWaveSupportBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("scaleTime", scaleTime).Positive();
  fields("reservedValue", reservedValue).NotNegative();
  fields("icon", icon);
}

void ShockWaveSupportBullet::OnDisable() {
  PlayerBullet::OnDisable();
  // The fade belongs to the icon, so killing the tweens of the ring's object would leave it
  // running on a ring that is no longer shown.
  Tweens::Kill(*icon);
}

void ShockWaveSupportBullet::Hit(Damageable& enemy, SceneObject& /*body*/) {
  enemy.TakeDamage(bulletDamage, pushBackForce, nullptr, true, true);
}

void ShockWaveSupportBullet::ShotBullet() {
  SceneObject& self = Object();
  Tweens::Kill(self);
  self.SetLocalScale(kStartScale);
  // Starts opaque again, since the last use left the icon at a faded alpha.
  icon->color = Color{1, 1, 1, 1};
  Tweens::Fade(*icon, kGrownAlpha, scaleTime);
  Tweens::Scale(self, areaScale, scaleTime).Eased(scaleEase).OnComplete([this] { ShrinkBack(); });
}

void ShockWaveSupportBullet::ShrinkBack() {
  if (reservedValue <= 0) return Despawn();
  // The echo keeps the pace of the growth: a share of 0.25 with a growth of 0.4 seconds shrinks
  // for 0.1 seconds, down to 75% of the area.
  const float seconds = reservedValue * scaleTime;
  Tweens::Fade(*icon, kShrunkAlpha, seconds);
  Tweens::Scale(Object(), areaScale * (1 - reservedValue), seconds).Eased(scaleEase).OnComplete([this] { Despawn(); });
}

void ShockWaveSupportBullet::Despawn() {
  if (IsInitilize()) Object().SetParent(nullptr);
  PlayerBullet::Despawn();
}

}  // namespace orvell
