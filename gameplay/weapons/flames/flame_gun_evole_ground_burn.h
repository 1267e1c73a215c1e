#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// Burning ground: its fire shows from its start, every enemy on it takes a tick of damage each interval, and it
/// goes out after its duration. Touching it shows and sounds nothing.
class FlameGunEvoleGroundBurn : public PlayerBullet {
 public:
  void PlayFx(Vec2 /*position*/) override {}
  void ShotBullet() override;
  /// Gives back the fire that is still its own, also when it ends early.
  void Despawn() override;

  /// One tick of its damage.
  void CastDamage();

  /// Reads as gone once the fire has gone back to its pool.
  PoolingObject* Fx() const { return fx.Get(); }

 private:
  Handle<PoolingObject> fx;
};

}  // namespace orvell
