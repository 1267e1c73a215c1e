#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// A bolt: a warning ring marks its point for a second, then it falls, strikes and may spread in rings of blasts
/// around the point, one ring further out each `exploseDelay`.
class LightningSupportBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void Despawn() override;
  void ShotBullet() override;

  /// The strike at `tarPos`.
  void CastDamage();
  /// The rings of blasts after the strike, then back to the pool.
  void IEExplose();
  /// One blast of the rings.
  void Explose(Vec2 point);

  /// The falling bolt.
  SceneObject* icon = nullptr;
  /// Where it strikes; set by its weapon.
  Vec2 tarPos{0};
  /// Seconds of the fall, before the bullet-speed bonus.
  float timeFly = 0.2F;
  bool showWarning = true;
  Template<PoolingObject> ringWarning;
  /// The scorch left at the strike and at each blast.
  Template<PoolingObject> grounFx;
  /// What each blast of the rings shows: a burst on the ground, as a sky's bolt for each would bury the screen.
  /// The strike's own `hitFx` when none is given.
  Template<PoolingObject> exploseFx;
  /// Blasts a ring.
  int exploseDir = 6;
  /// Rings after the strike.
  int exploseNumb = 0;
  /// Seconds between two rings.
  float exploseDelay = 0.3F;
  /// How far apart the rings lie, in radii of the strike.
  float stepDistance = 1;

 private:
  /// Gives the warning ring back while it is still this bolt's.
  void ReturnWarning();

  Handle<PoolingObject> warningObj;
  /// Rings blasted so far.
  int ring = 0;
};

}  // namespace orvell
