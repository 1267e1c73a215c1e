#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class AnimationEffect;
class Enemy;

/// A fire on one enemy, set by the evolved flamethrower: ticks of a share of the flame's damage until it runs out or
/// the enemy dies. A further hit of the flame starts it afresh.
class FlameGunBurningBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  /// Its fire plays until the burn ends; one that went back to a pool by itself would leave the burn.
  void Check(Checks& checks) const override;
  void ShotBullet() override;
  void Despawn() override;
  /// Its enemy went back to its pool without dying: the burn goes back too, rather than ride along to its next use.
  void OnDisable() override;

  /// The enemy died, or the burn ran out.
  virtual void OnEnemyDie(Enemy& enemy);

  /// The burning enemy, set by the weapon.
  Handle<Enemy> e;
  /// Plays on the enemy while it burns.
  AnimationEffect* fxBurn = nullptr;
  /// Of the flame's damage, per tick.
  float damageMul = 0.5F;
  /// Of the flame's tick interval.
  float intervalMul = 1;
  /// Of the flame's duration.
  float durationMul = 0.7F;

 private:
  /// The enemy whose death it listens to.
  Handle<Enemy> listenedTo;
};

}  // namespace orvell
