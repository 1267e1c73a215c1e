#pragma once

#include <vector>

#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;
class LazerGunBullet;

/// The laser: each cool-down one beam at the target and one more at a random angle for every further projectile,
/// fixed to the muzzle. Evolved, the beams sweep round the vehicle while they last.
class LazerGunActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnLateFrame() override;
  void ExcuteSkill() override;
  void Stop() override;
  void Dispose() override;

  /// One beam, running along `angle` degrees.
  void ShotLazer(float angle);

  bool Rotating() const { return rotate; }

  /// World units from the muzzle to where a beam starts.
  float offSet = 0.3F;
  const AudioClip* gunSfx = nullptr;

 private:
  void FollowMuzzle();
  /// The beam is still burning, and burning for this weapon.
  bool Holds(const Handle<LazerGunBullet>& beam) const;

  /// The evolved sweep is running.
  bool rotate = false;
  /// The beams it has fired, which leave with it.
  std::vector<Handle<LazerGunBullet>> beams;
};

}  // namespace orvell
