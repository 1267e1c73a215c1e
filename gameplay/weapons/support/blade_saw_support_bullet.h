#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// One saw blade on its ring: it grows as it slides out along its own right, lingers for its duration, then shrinks
/// back to the ring's middle and goes back to its pool. It cuts every enemy that it meets.
class BladeSawSupportBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  /// What it was doing stops with it, the sprite's spin too.
  void OnDisable() override;
  void ShotBullet() override;

  /// The retreat to the ring's middle.
  void BulletCallBack();

  /// Degrees a second of the sprite's spin.
  float RotateSpeed = 360;
  /// The sprite, which spins while the blade itself keeps its place on the ring.
  Handle<SceneObject> Icon;
};

}  // namespace orvell
