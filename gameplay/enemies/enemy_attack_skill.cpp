/*
 * Stores the numbers its owner hands over, then lets OnInit start the skill; disabling it stops
 * timers and routines.
 */
#include "gameplay/enemies/enemy_attack_skill.h"

#include "gameplay/enemies/enemy.h"

namespace orvell {

void EnemyAttackSkill::Init(Enemy& owner, float damageValue, float speed, float scale) {
  Owner = &owner;
  damage = damageValue;
  bulletSpeed = speed;
  parentScale = scale;
  OnInit();
}

void EnemyAttackSkill::OnDisable() {
  disposables.Dispose();
  StopRoutines();
}

}  // namespace orvell
