/*
 * Listens to its owner's hits and, at the first one that leaves it below the set share of hit
 * points, calls in a ring of followers. `excuted` holds back later hits until `OnInit` clears it.
 */
#include "gameplay/enemies/skills/king_spawn_skill.h"

#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<KingSpawnSkill> kKingSpawnSkill;

}  // namespace

void KingSpawnSkill::Describe(Fields& fields) {
  EnemyAttackSkill::Describe(fields);
  fields("enemyToSpawn", enemyToSpawn);
  fields("numberSpawn", numberSpawn).Positive();
  fields("spawnFx", spawnFx);
  fields("distanceToSpawn", distanceToSpawn).NotNegative();
  fields("percentHpToSpawn", percentHpToSpawn).Positive();
}

void KingSpawnSkill::OnInit() {
  excuted = false;
  Owner->OnTakeDamage.Add(*this, [this](bool shocked, bool showHit) { OnOnwerTakeDamage(shocked, showHit); });
}

void KingSpawnSkill::OnOnwerTakeDamage(bool /*shocked*/, bool /*showHit*/) {
  if (!excuted && percentHpToSpawn > Owner->CurrentHp() / Owner->MaxHP()) ExcuteSkill();
}

void KingSpawnSkill::ExcuteSkill() {
  // Set before anything is called in, so that a hit arriving meanwhile cannot start a second ring.
  excuted = true;
  if (numberSpawn <= 0) return;
  const int start = Random::Range(0, 360);
  // Whole degrees: 6 followers stand 60 apart, while 7 stand 51 apart with a last gap of 54.
  const int step = 360 / numberSpawn;
  const Vec2 centre = Position();
  for (int i = 0; i < numberSpawn; ++i) {
    const Vec2 point = centre + DirectionOf(static_cast<float>(start + step * i)) * distanceToSpawn * parentScale;
    CallIn(enemyToSpawn, point, false);
    Helper::SpawnEffect(spawnFx, point, nullptr, parentScale);
  }
  PlaySkillSfx();
}

}  // namespace orvell
