#pragma once

#include "engine/animation/tween.h"
#include "engine/core/curve.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class SpriteRenderer;

/// A flung saw: it spins out to its distance, hangs there grinding everything in its circle for the duration, then
/// flies back through the vehicle to three times its distance beyond, cutting what it passes all the way.
class BladeSawGunBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;
  void OnDisable() override;
  void ShotBullet() override;

  void GoOut(Vec2 point);
  void GoBack();
  /// One grind of the circle `areaScale` across.
  void CastDamage();

  /// The spinning blade.
  SpriteRenderer* Icon = nullptr;
  /// Degrees a second.
  float rotateSpeed = 360;
  Curve goCurve;
  Curve returnCurve;

 private:
  void StopSpin();

  Tween spin;
};

}  // namespace orvell
