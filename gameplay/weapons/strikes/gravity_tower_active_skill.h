#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

/// Raises a ring of gravity towers around the vehicle each cool-down, evenly spread from a random angle.
class GravityTowerActiveSkill : public ActiveSkill {
 public:
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;

  /// One tower at `angle` degrees around the vehicle, as far as the projectiles fly.
  void SpawnTower(float angle);

  /// Towers of the current volley.
  float bhNumb = 0;
};

}  // namespace orvell
