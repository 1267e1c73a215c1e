#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;

/// The shotgun: each cool-down one fan of pellets at once, centred on the target. The fan widens with the area, up
/// to a largest angle between two pellets.
class ShortGunActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;

  /// The muzzle flash and one pellet, flying along its up axis at `angle` degrees.
  void ShotBullet(Vec2 position, float angle);
  /// Degrees between two pellets of a fan of `count` at the current area.
  float StepAngle(int count) const;

  /// The largest degrees between two pellets.
  float bulletAngleDistance = 10;
  /// Degrees of the whole fan at area scale 1.
  float maxSpreadAngle = 60;
  const AudioClip* gunSfx = nullptr;
};

}  // namespace orvell
