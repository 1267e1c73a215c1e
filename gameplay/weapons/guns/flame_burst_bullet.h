#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// A fireball: it flies straight and swells from a spark to its full size on the way.
class FlameBurstBullet : public PlayerBullet {
 public:
  void ShotBullet() override;
};

}  // namespace orvell
