#pragma once

#include "engine/core/curve.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class AnimationEffect;

/// A standing tower that hurts what comes near it each tick, and at the end of its time shrinks and implodes in one
/// last, stronger blow. Its push is negative, toward itself, so short that it moves no enemy.
class GravityTower : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;
  void Hit(Damageable& enemy, SceneObject& body) override;
  void ShotBullet() override;

  /// One tick on everything within its area.
  void CastDamage();
  /// The final shrink, then the implosion, then back to the pool.
  void Explose();

  /// The two parts that spin in opposite directions.
  SceneObject* Icon1 = nullptr;
  SceneObject* Icon2 = nullptr;
  /// Degrees a second.
  float rotateSpeed1 = 360;
  float rotateSpeed2 = 360;
  /// Of the implosion's damage and push.
  float lastWaveMultiple = 1;
  Curve lastWaveScaleCurve;
  /// Seconds of the final shrink.
  float lastWaveScaleTime = 1;
  /// The field drawn around the tower for as long as it stands.
  AnimationEffect* fieldFx = nullptr;
};

}  // namespace orvell
