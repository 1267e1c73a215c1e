#pragma once

#include "engine/core/curve.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class SpriteRenderer;

/// A ring of force around the vehicle: it grows to its area and pushes away, shocked, every enemy that it reaches;
/// with an echo it then shrinks back by that share before it ends.
class ShockWaveSupportBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  /// The ring goes on through what it hits.
  void Hit(Damageable& enemy, SceneObject& body) override;
  void ShotBullet() override;
  /// Out of the weapon that carried it, so that it goes back to its pool whole.
  void Despawn() override;

  /// Seconds of the growth, and its curve, set by the weapon.
  float scaleTime = 0.4F;
  Curve scaleEase;
  /// The share by which it shrinks back after growing; 0 for none.
  float reservedValue = 0;
  /// The ring, a world unit across at scale 1.
  SpriteRenderer* icon = nullptr;

 private:
  void ShrinkBack();
};

}  // namespace orvell
