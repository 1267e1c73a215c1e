#include "gameplay/waves/wave_spawns.h"

#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

/// A boss stands two and a half times as large as its kind.
constexpr float kBossScale = 2.5F;

}  // namespace

void WaveSpawns::Ordinary(Template<Enemy> kind) {
  if (kind) Enemy::SpawnEmptyEnemy(kind).Init(false, 1, 1, 1, 1, 1);
}

void WaveSpawns::Boss(Template<Enemy> kind, const BossFactors& factors) {
  if (kind)
    Enemy::SpawnEmptyEnemy(kind).Init(true, factors.hp, factors.damage, factors.exp, factors.weight, kBossScale);
}

}  // namespace orvell
