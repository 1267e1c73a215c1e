#pragma once

#include "gameplay/weapons/shot_bullet_active_skill.h"

namespace orvell {

/// The fireball gun: a burst like the plain gun's, of fireballs that swell as they fly.
class FlameBurstActiveSkill : public ShotBulletActiveSkill {
 public:
  FlameBurstActiveSkill();
};

}  // namespace orvell
