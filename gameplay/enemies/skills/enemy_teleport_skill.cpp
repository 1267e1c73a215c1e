/*
 * Blinks the owner a set distance in a random direction when a hit lands on it, then waits out a
 * cooldown. OnInit subscribes to OnTakeDamage and arms canExcute; the base class's OnDisable
 * removes the handler and the timer.
 */
#include "gameplay/enemies/skills/enemy_teleport_skill.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<EnemyTeleportSkill> kEnemyTeleportSkill;

}  // namespace

void EnemyTeleportSkill::Describe(Fields& fields) {
  EnemyAttackSkill::Describe(fields);
  fields("cooldown", cooldown).NotNegative();
  fields("DistanceTele", DistanceTele).NotNegative();
  fields("smokeFx", smokeFx);
}

void EnemyTeleportSkill::OnInit() {
  Owner->OnTakeDamage.Add(*this, [this](bool shocked, bool showHit) { OnOwnerTakeHit(shocked, showHit); });
  canExcute = true;
}

void EnemyTeleportSkill::OnOwnerTakeHit(bool /*shocked*/, bool /*showHit*/) {
  if (!canExcute || !Owner->IsAlive()) return;
  ExcuteSkill();
  // Cleared only after ExcuteSkill, which returns at once when canExcute is false.
  canExcute = false;
  disposables.Dispose();
  disposables.After(cooldown, [this] { canExcute = true; });
}

void EnemyTeleportSkill::ExcuteSkill() {
  if (!canExcute) return;
  const Vec2 way = RandomWay();
  const Vec2 from = Position();
  // With a scale of 2 and a DistanceTele of 3 the jump is 6 units; a zero way leaves the owner in
  // place.
  const Vec2 offset = way * parentScale * DistanceTele;
  Helper::SpawnEffect(smokeFx, from, nullptr, parentScale);
  Helper::SpawnEffect(smokeFx, from + offset, nullptr, parentScale);
  SceneObject& body = Owner->Object();
  // A knock-back or other tween still running on the body would go on moving it after the jump.
  Tweens::Kill(body);
  body.SetPosition(body.Position() + offset);
  PlaySkillSfx();
}

}  // namespace orvell
