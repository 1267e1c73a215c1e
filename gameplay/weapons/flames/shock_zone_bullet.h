#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class AnimationEffect;

/// The charged ground around the vehicle. Each time its weapon arms it, every enemy in it takes a shock and is
/// slowed by its share for good: leaving the zone does not lift the slow.
class ShockZoneBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  /// Its field plays for as long as it is shown.
  void OnEnable() override;
  void ShotBullet() override;

  /// One shock of the whole zone.
  void CastDamage();

  /// The charged field that is drawn, a world unit across at scale 1; it loops.
  AnimationEffect* childFx = nullptr;
  /// The share of its speed that an enemy in the zone loses.
  float valueReduce = 0.3F;
};

}  // namespace orvell
