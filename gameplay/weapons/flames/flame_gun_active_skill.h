#pragma once

#include "engine/physics/layer_mask.h"
#include "gameplay/weapons/active_skill.h"
#include "gameplay/weapons/flames/held_bullets.h"

namespace orvell {

class AudioClip;
class CircleCollider;
class Enemy;

/// The flamethrower: after each cool-down it sprays fire from the muzzle for its duration, and the area ahead of the
/// muzzle takes a tick of damage every 1 / (hit rate + projectiles) seconds. Evolved, its fire sets what it hits
/// burning.
class FlameGunActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  /// An evolved flamethrower needs its burn.
  void Check(Checks& checks) const override;
  void Init() override;
  void Dispose() override;
  void ExcuteSkill() override;

  /// One puff of flame at the muzzle.
  void PlayFx();
  /// One tick of the flame's damage.
  void CastDamage();
  /// Ends the flame at once.
  void StopBurn();

  /// The burns that it has set and that still burn.
  std::size_t Burning() const { return burns.Count(); }

  /// One puff of flame, drawn a world unit long at scale 1.
  Template<PoolingObject> flameFx;
  /// Degrees either way that a puff strays from the aim.
  float randomAngle = 15;
  /// The flame's damage area, which lies ahead of the muzzle.
  CircleCollider* damagingCircle = nullptr;
  LayerMask layerCast;
  /// A burn's damage per tick, as a share of the flame's.
  float damageMul = 0.5F;
  /// A burn's tick interval, as a multiple of the flame's.
  float intervalMul = 1;
  /// A burn's length, as a share of the flame's duration.
  float durationMul = 0.7F;
  const AudioClip* gunSfx = nullptr;

 private:
  void SetBurning(Enemy& enemy);

  /// The damage area once it is on the muzzle, which may be destroyed with its visual before the weapon.
  Handle<CircleCollider> area;
  HeldBullets burns;
};

}  // namespace orvell
