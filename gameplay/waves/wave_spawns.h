#pragma once

#include "engine/scene/scene_object.h"

namespace orvell {

class Enemy;

/// A boss's factors of hit points, damage, experience and weight.
struct BossFactors {
  float hp = 40;
  float damage = 10;
  float exp = 0;
  float weight = 20;
};

/// How both wave spawners bring in an enemy: from its pool, just outside the view, listed as live.
class WaveSpawns {
 public:
  /// Nothing for an empty kind, which a draw from weights that are all 0 gives.
  static void Ordinary(Template<Enemy> kind);
  static void Boss(Template<Enemy> kind, const BossFactors& factors);
};

}  // namespace orvell
