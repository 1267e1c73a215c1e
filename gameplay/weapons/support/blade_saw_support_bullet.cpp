#include "gameplay/weapons/support/blade_saw_support_bullet.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<BladeSawSupportBullet> kBladeSawSupportBullet;

/// The size that a blade starts from and shrinks back to, as a share of its own.
constexpr float kSmallest = 0.1F;
// Seconds.
constexpr float kGrowTime = 0.5F;
constexpr float kOutTime = 1;
constexpr float kBackTime = 0.5F;
/// More turns than any blade stays out for.
constexpr float kSpinTurns = 1000;

}  // namespace

void BladeSawSupportBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("RotateSpeed", RotateSpeed).Positive();
  fields("Icon", Icon);
}

void BladeSawSupportBullet::ShotBullet() {
  SceneObject& self = Object();
  Tweens::Kill(self);
  self.SetLocalScale(kSmallest);
  Tweens::Scale(self, areaScale, kGrowTime).Eased(Ease::Linear);
  // Out along its own bearing on the ring, so that the ring carries it round.
  const Vec2 out = DirectionOf(self.LocalRotation()) * (MaxDistance() * areaScale);
  Tweens::MoveLocal(self, out, kOutTime).Eased(Ease::Linear).OnComplete([this] {
    disposable.emplace(*this);
    disposable->After(duration, [this] { BulletCallBack(); });
  });
  if (Icon) {
    Tweens::Kill(*Icon);
    Tweens::RotateBy(*Icon, 360 * kSpinTurns, Speed{RotateSpeed}).Eased(Ease::Linear);
  }
}

void BladeSawSupportBullet::BulletCallBack() {
  SceneObject& self = Object();
  Tweens::Scale(self, kSmallest, kBackTime).Eased(Ease::Linear);
  Tweens::MoveLocal(self, Vec2(0), kBackTime).Eased(Ease::Linear).OnComplete([this] { Despawn(); });
}

void BladeSawSupportBullet::OnDisable() {
  Tweens::Kill(Object());
  if (Icon) Tweens::Kill(*Icon);
  if (disposable) disposable->Dispose();
  PlayerBullet::OnDisable();
}

}  // namespace orvell
