#pragma once

#include "gameplay/enemies/skills/enemy_attack_skill.h"

namespace orvell {

/// Once a spawn, when a hit leaves its owner below a share of its hit points, calls a ring of followers around it.
class KingSpawnSkill : public EnemyAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void OnInit() override;
  virtual void OnOnwerTakeDamage(bool shocked, bool showHit);
  void ExcuteSkill() override;

  Template<Enemy> enemyToSpawn;
  int numberSpawn = 6;
  /// Played where each follower appears.
  Template<PoolingObject> spawnFx;
  /// World units from the owner to the ring, times the owner's scale.
  float distanceToSpawn = 2;
  /// The share of the hit points below which the ring comes.
  float percentHpToSpawn = 0.3F;
  /// The ring of this spawn has come.
  bool excuted = false;
};

}  // namespace orvell
