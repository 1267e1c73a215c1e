#pragma once

#include "gameplay/weapons/active_skill.h"
#include "gameplay/weapons/flames/held_bullets.h"

namespace orvell {

class MolotovBullet;

/// Throws its bottles around the vehicle, one each throw interval, each a step further round from a random start;
/// with its bottle rack worn, a bottle may bring a second one thrown the opposite way.
class MolotovActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Dispose() override;
  void ExcuteSkill() override;

  /// The next bottle of the volley, from the start angle `angle`.
  void ShotBullet(float angle);
  /// One bottle, toward `angle` degrees.
  void Throw(float angle);

  float StepAngle() const { return stepAngle; }
  int CurrentBullet() const { return currentBulet; }

  /// Seconds between two bottles, before the cool-down reduction.
  float throwInterval = 0.3F;
  /// Degrees between two bottles; fewer when that many would go more than once round.
  float stepAngle = 20;
  /// Degrees that a bottle spins in flight.
  float angleRotate = 2700;

 private:
  int currentBulet = 0;
  HeldBullets bottles;
};

}  // namespace orvell
