/*
 * Puts saw blades on two rings and turns the rings in opposite directions each frame. A blade is
 * spawned as a child of its ring with its bearing as local rotation; once started, it slides out
 * along that bearing while the ring carries it round. Main blades start through InitBullet, mini
 * blades through InitMiniSaw with reduced values.
 */
#include "gameplay/weapons/support/blade_saw_support_active_skill.h"

#include <cmath>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/weapons/support/blade_saw_support_bullet.h"
#include "gameplay/weapons/support/give_back_pooled.h"

namespace orvell {
namespace {

const Registered<BladeSawSupportActiveSkill> kBladeSawSupportActiveSkill;

/// A mini blade reaches, and is as large as, this share of a main blade.
constexpr float kMiniShrink = 1.5F;
constexpr float kMiniDamage = 0.5F;

// The wrap keeps the angle small, so that float precision holds over a long run: 350 + 20 becomes
// 10, and -350 - 20 becomes -10.
void Turn(SceneObject& ring, float degrees) { ring.SetLocalRotation(std::fmod(ring.LocalRotation() + degrees, 360)); }

}  // namespace

void BladeSawSupportActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("round1", round1);
  fields("round2", round2);
}

void BladeSawSupportActiveSkill::Check(Checks& checks) const {
  checks.That(bulletPrefabs && bulletPrefabs->Object().Get<BladeSawSupportBullet>() != nullptr,
              "bulletPrefabs must name a template with a BladeSawSupportBullet");
}

void BladeSawSupportActiveSkill::OnFrame() {
  if (!Initilized) return;
  const float degrees = baseBulletSpeed * Time::Delta();
  Turn(*round1, degrees);
  Turn(*round2, -degrees);
}

void BladeSawSupportActiveSkill::ExcuteSkill() {
  const int count = baseBulletNumb;
  if (count <= 0) return;
  // The mini blades take the main blades' steps, so that each sits beside one of them.
  const float step = 360.0F / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    if (BladeSawSupportBullet* blade = SpawnBlade(*round1, step * static_cast<float>(i))) InitBullet(*blade);
  }
  if (!hasEquipment) return;
  const int minis = static_cast<int>(equipmentEffectValue);
  // With 4 main blades and 2 minis, the minis stand at 0 and 90 degrees, not opposite each other.
  for (int i = 0; i < minis; ++i) {
    if (BladeSawSupportBullet* blade = SpawnBlade(*round2, step * static_cast<float>(i))) InitMiniSaw(*blade);
  }
}

BladeSawSupportBullet* BladeSawSupportActiveSkill::SpawnBlade(SceneObject& ring, float degrees) {
  auto* blade = Helper::SpawnBullet<BladeSawSupportBullet>(bulletPrefabs, Position(), 0, &ring);
  // Must precede the start of the blade, which takes its outward direction from this rotation when
  // shot.
  if (blade != nullptr) blade->Object().SetLocalRotation(degrees);
  return blade;
}

void BladeSawSupportActiveSkill::InitMiniSaw(BladeSawSupportBullet& bullet) {
  // The increase is a percentage: 20 turns a Maxdistance of 3 into 3.6, and the mini blade reaches
  // 2.4.
  const float reach = Maxdistance * (Player::Instance->AreaEffectIncrease() / 100 + 1);
  // The hit rate is inverted into an interval; a rate of 0 or less passes 0 instead of dividing by
  // it.
  bullet.InitBullet(baseDamage * kMiniDamage, pushBackForce, baseBulletSpeed, reach / kMiniShrink,
                    baseAreaScale / kMiniShrink, baseDuration, baseHitPerSec > 0 ? 1 / baseHitPerSec : 0);
}

void BladeSawSupportActiveSkill::Dispose() {
  // The pool keeps its blades, out or given back, for the weapon that comes next.
  GiveBackPooled(Object());
  ActiveSkill::Dispose();
}

}  // namespace orvell
