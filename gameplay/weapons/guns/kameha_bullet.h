#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// The held beam's object: it lives on its weapon, which shows, places and hides it; it only keeps its numbers.
class KamehaBullet : public PlayerBullet {
 public:
  void ShotBullet() override {}
};

}  // namespace orvell
