#pragma once

#include "gameplay/enemies/skills/enemy_attack_skill.h"

namespace orvell {

/// Acts on a timer from its owner's spawn: every `interval` seconds, or with `randomInterval` every so many seconds
/// drawn once a spawn between `minInterval` and `maxInterval`. The timer's own action is left to its kinds.
class EnemyTimerAttackSkill : public EnemyAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void OnInit() override { StartTimer(); }
  void ExcuteSkill() override {}
  virtual void StartTimer();
  virtual void OnInterval();

  bool randomInterval = false;
  /// Seconds between two actions; drawn at each spawn in random mode.
  float interval = 3;
  float minInterval = 1;
  float maxInterval = 5;
};

}  // namespace orvell
