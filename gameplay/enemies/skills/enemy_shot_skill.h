#pragma once

#include "gameplay/enemies/skills/enemy_timer_attack_skill.h"

namespace orvell {

class EnemyBullet;

/// Shoots at the vehicle on its timer, on the screen or off it.
class EnemyShotSkill : public EnemyTimerAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void ExcuteSkill() override { ShotBullet(); }
  void ShotBullet();
  /// Where the shot leaves: the skill's place, mirrored with the body when the enemy faces right.
  Vec2 Muzzle() const;

  Template<EnemyBullet> bulletPrefabs;
  /// World units that its shots fly; 0 sends them to where the vehicle stood.
  float maxDistance = 0;
};

}  // namespace orvell
