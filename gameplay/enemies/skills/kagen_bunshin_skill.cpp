/*
 * Spawns three enemies at random points round its owner, each with its effect, then plays the
 * skill's sound once.
 */
#include "gameplay/enemies/skills/kagen_bunshin_skill.h"

#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<KagenBunshinSkill> kKagenBunshinSkill;

constexpr int kCopies = 3;

}  // namespace

void KagenBunshinSkill::Describe(Fields& fields) {
  EnemyAttackSkill::Describe(fields);
  fields("shadowPrefabs", shadowPrefabs);
  fields("fxSkill", fxSkill);
}

void KagenBunshinSkill::ExcuteSkill() {
  const Vec2 centre = Position();
  for (int i = 0; i < kCopies; ++i) {
    // The offset grows with the owner's scale, and each copy draws its own point, so two may land
    // close together.
    const Vec2 point = centre + Random::InDisc() * parentScale;
    Helper::SpawnEffect(fxSkill, point, nullptr, 1);
    CallIn(shadowPrefabs, point, false);
  }
  PlaySkillSfx();
}

}  // namespace orvell
