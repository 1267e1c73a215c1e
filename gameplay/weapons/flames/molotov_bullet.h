#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class SpriteRenderer;

/// A fire bottle: it spins through the air to its landing point, shatters, and the fire there burns every enemy in
/// it each interval for its duration, then dies down and leaves a scorch.
class MolotovBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void ShotBullet() override;
  /// Gives back the fire that is still its own, also when it ends early.
  void Despawn() override;

  void StartBurn();
  void TimeOut();
  /// One tick of the fire's damage.
  void CastDamage();

  /// Reads as gone once the fire has gone back to its pool.
  PoolingObject* CurrentFx() const { return currentFx.Get(); }

  /// The bottle.
  SpriteRenderer* icon = nullptr;
  /// Degrees that it turns in flight, set by the weapon.
  float rotateAngle = 0;
  /// The shatter, the fire dying down and the scorch left behind, a world unit across at scale 1.
  Template<PoolingObject> exploseFx;
  Template<PoolingObject> fadeFx;
  Template<PoolingObject> groundFx;
  /// Where it lands, set by the weapon.
  Vec2 tarGetPos{0};

 private:
  Handle<PoolingObject> currentFx;
};

}  // namespace orvell
