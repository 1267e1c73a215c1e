#pragma once

#include "gameplay/enemies/skills/enemy_attack_skill.h"

namespace orvell {

/// Blinks its owner away from a hit, at most once per cool-down.
class EnemyTeleportSkill : public EnemyAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void OnInit() override;
  virtual void OnOwnerTakeHit(bool shocked, bool showHit);
  /// A puff where it was and where it lands; the push of the hit that set it off is cancelled.
  void ExcuteSkill() override;

  /// Seconds before it can blink again.
  float cooldown = 3;
  /// World units of a blink, times the owner's scale.
  float DistanceTele = 2;
  Template<PoolingObject> smokeFx;
  /// Ready to blink.
  bool canExcute = false;
};

}  // namespace orvell
