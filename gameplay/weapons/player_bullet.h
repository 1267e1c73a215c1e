#pragma once

#include "engine/physics/layer_mask.h"
#include "foundation/pooling/pooling_object.h"

namespace orvell {

class AudioClip;
class Damageable;

/// The pooled base of every projectile of the vehicle: armed by its weapon, it flies straight along its own up axis
/// to its distance, hits the enemies that it meets and goes back to its pool.
class PlayerBullet : public PoolingObject {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;
  void OnContactEnter(Collider& other) override;

  virtual float BulletDamage() const { return bulletDamage; }
  virtual float BulletSpeed() const { return bulletSpeed; }
  virtual float MaxDistance() const { return maxDistance; }
  /// Arms it with its weapon's numbers and sends it off; speeds in world units per second, times in seconds.
  virtual void InitBullet(float bulletDamage, float pushBackForce, float bulletSpeed, float bulletMaxdistance,
                          float areaScale, float duration, float interval);
  /// The hit effect and sound, at `position`.
  virtual void PlayFx(Vec2 position);
  /// `body` is the object of the enemy, where the hit shows.
  virtual void Hit(Damageable& enemy, SceneObject& body);
  virtual void ImpactObstacle();
  virtual void ShotBullet();
  virtual void OnMaxDistance();

  float PushBackForce() const { return pushBackForce; }
  float AreaScale() const { return areaScale; }
  float Duration() const { return duration; }
  float Interval() const { return interval; }
  bool IsInitilize() const { return isInitilize; }

  bool CanImpactObstacle = false;
  Template<PoolingObject> hitFx;
  const AudioClip* hitSfx = nullptr;
  float fxScale = 1;
  /// What the kinds' area hits look for.
  LayerMask layerCast;
  /// A hit does not stop it.
  bool piercing = false;

 protected:
  /// The end of a flight that a tween brings between two physics steps: `OnMaxDistance` runs once the contacts of the
  /// next step have taken its way from the last one to here, so that nothing on that last stretch is flown through.
  void EndAfterLastWay();

  float areaScale = 0;
  float pushBackForce = 0;
  float bulletDamage = 0;
  float bulletSpeed = 0;  ///< World units per second.
  float maxDistance = 0;  ///< World units.
  float duration = 0;     ///< Seconds.
  float interval = 0;     ///< Seconds between two damage ticks of a lasting effect.
  bool isInitilize = false;
};

}  // namespace orvell
