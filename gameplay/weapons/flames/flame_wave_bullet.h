#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// One wave of fire: it flies straight from its nozzle, swelling from half its size to its full size in a second,
/// and burns every enemy that it passes through.
class FlameWaveBullet : public PlayerBullet {
 public:
  void ShotBullet() override;
};

}  // namespace orvell
