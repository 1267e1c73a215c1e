#pragma once

#include "gameplay/enemies/skills/enemy_attack_skill.h"

namespace orvell {

/// At its owner's death, a big enemy drops from one screen's height onto the place where it fell, and walks once it
/// has landed. A boss calls in a boss.
class CallHuckBusterSkill : public EnemyAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void OnInit() override { ActOnOwnerDeath(); }
  void ExcuteSkill() override;

  /// Marks the place where the big one will land.
  Template<PoolingObject> fxExplose1;
  Template<Enemy> huckBuster;
  /// Seconds of the drop.
  float timeDrop = 0.5F;
  /// The dust of the landing.
  Template<PoolingObject> fxExplose2;
};

}  // namespace orvell
