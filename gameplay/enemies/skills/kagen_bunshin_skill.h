#pragma once

#include "gameplay/enemies/skills/enemy_attack_skill.h"

namespace orvell {

/// At its owner's death, three lesser copies appear around the place where it fell.
class KagenBunshinSkill : public EnemyAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void OnInit() override { ActOnOwnerDeath(); }
  void ExcuteSkill() override;

  /// The kind of the copies.
  Template<Enemy> shadowPrefabs;
  /// Played where each copy appears.
  Template<PoolingObject> fxSkill;
};

}  // namespace orvell
