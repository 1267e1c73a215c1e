#pragma once

#include "engine/core/callback.h"
#include "foundation/blockable.h"
#include "foundation/pooling/pooling_object.h"

namespace orvell {

class Enemy;

/// An enemy's pooled shot: it flies at the vehicle, hurts it on contact, and goes back to its pool where its flight
/// ends or when it meets an obstacle.
class EnemyBullet : public PoolingObject, public Blockable {
 public:
  void Describe(Fields& fields) override;
  void OnContactEnter(Collider& other) override;
  void Despawn() override;

  /// Arms it with its shooter's numbers and sends it off; speed in world units a second, distance in world units.
  virtual void InitBullet(float damage, float speed, Enemy* owner, float distance, float scale);
  /// Toward the vehicle: that far, or with no distance to the place where the vehicle is now.
  virtual void ShotBullet();
  virtual void Hit();
  virtual void PlayFx();
  void ImpactObstacle() override;

  bool IsFlying() const { return flying; }

  /// Where it lands; none for a shot that leaves no mark.
  Template<PoolingObject> hitFx;
  /// Of the hit effect, times the shooter's scale.
  float fxScale = 1;
  /// A hit does not stop it.
  bool piecring = false;
  /// It spins as it flies, at `rotateSpeed` degrees a second.
  bool isRotate = false;
  float rotateSpeed = 0;

  float bulletSpeed = 0;
  float bulletDamage = 0;
  /// World units; 0 flies to where the vehicle stood.
  float maxDistance = 0;
  float parentScale = 1;
  Handle<Enemy> Owner;
  /// After each hit on the vehicle.
  Callback<void(EnemyBullet&)> OnHitPlayer;

 private:
  /// Between its launch and its return: a shot in the pool hurts nothing.
  bool flying = false;
};

}  // namespace orvell
