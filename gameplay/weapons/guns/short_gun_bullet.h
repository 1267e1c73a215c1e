#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// A shotgun pellet: it flies along its up axis for the weapon's duration and is gone, so its reach is the duration
/// times its speed.
class ShortGunBullet : public PlayerBullet {
 public:
  void ShotBullet() override;
};

}  // namespace orvell
