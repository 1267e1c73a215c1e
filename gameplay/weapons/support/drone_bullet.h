#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// A drone's bomb: a warning marks where it will land, it flies there on a curve bent to a random side, and blasts
/// what stands around that point.
class DroneBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void ShotBullet() override;
  /// The blast at `position`, as large as the area that it hits.
  void PlayFx(Vec2 position) override;
  /// Its warning goes back with it, however it ends.
  void Despawn() override;
  void OnDisable() override;

  void CastDamage();

  /// The warning shown where it will land.
  Template<PoolingObject> fxPrefabs;
  /// The warning's size relative to the area.
  float warningScale = 0.3F;
  /// Where it lands, set by the drone.
  Vec2 tarPos{0};
  /// The warning in play while it is this bomb's own.
  Handle<PoolingObject> warningIcon;

 private:
  void GiveBackWarning();
};

}  // namespace orvell
