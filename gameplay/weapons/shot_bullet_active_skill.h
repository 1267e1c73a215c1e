#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;

/// The plain gun: each cool-down a burst of projectiles from the muzzle, the first straight at the target and the
/// rest spread a little, the burst filling at most 80 % of the cool-down.
class ShotBulletActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  /// A gun without a projectile that is one could never fire.
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;

  /// One shot of the burst, turned by `angle` degrees.
  virtual void ShotBullet(float angle);
  /// A spread shot's angle around `gunAngle`, in degrees.
  virtual float GetAngleShot(float gunAngle);
  virtual void ShotBullet(Vec2 position, float angle);

  /// Seconds that a burst may take.
  float maxTimeShot() const { return baseCooldown * 0.8F; }
  int CurrentBullet() const { return currentBullet; }

  /// Degrees either way of the later shots of a burst.
  float randomAngle = 10;
  /// World units around the muzzle that a shot leaves from.
  float randomOffset = 0.2F;
  /// The least seconds between two shots of a burst.
  float minTimeShot = 0.1F;
  const AudioClip* gunSfx = nullptr;

 protected:
  int currentBullet = 0;
};

}  // namespace orvell
