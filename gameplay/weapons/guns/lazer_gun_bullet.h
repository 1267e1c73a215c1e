#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class BoxCollider;
class SpriteRenderer;

/// One laser beam: it runs from where it starts along its right axis for the flight distance, as thick as the area,
/// burns what lies in it every interval, and is gone after the duration.
class LazerGunBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void ShotBullet() override;

  /// One burn of everything in the beam.
  void CastDamage();

  /// The beam as drawn, sliced to its length and thickness.
  SpriteRenderer* lazerIcon = nullptr;
  /// The box that the burns fill, on a child of the beam.
  BoxCollider* checkCollider = nullptr;
  /// The box that enemies touch.
  BoxCollider* hitCollider = nullptr;
};

}  // namespace orvell
