#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/handle.h"
#include "foundation/pooling/object_pooler.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {

/// The objects of a pool that are out now.
inline std::size_t Out(std::string_view key) {
  const auto& pools = ObjectPooler::Instance->Pools();
  const auto pool = pools.find(key);
  return pool == pools.end() ? 0 : pool->second.activeList.size();
}

/// A real enemy at `position`, initialised as the waves do but hardy and heavy: it stands still, as no spawner walks
/// it, and a push hardly moves it. `hpMul` times its hit points.
inline Enemy& SpawnHardy(const Content& content, Vec2 position, std::string_view kind = "Gloop", float hpMul = 40) {
  Enemy& enemy = Enemy::SpawnEmptyEnemy(content.FindTemplate<Enemy>(kind), position);
  enemy.Init(false, hpMul, 1, 1, 50, 1);
  return enemy;
}

/// The hits that land on real enemies, each enemy's in order, for as long as it lives.
class EnemyHits : public Tracked {
 public:
  /// Every hit on `enemy` from now on.
  std::vector<float>& Of(Enemy& enemy) {
    std::vector<float>& hits = recorded.emplace_back();
    enemy.OnReviceDamage.Add(*this, [&hits](Vec2 /*at*/, float value, bool /*critical*/) { hits.push_back(value); });
    return hits;
  }

 private:
  std::deque<std::vector<float>> recorded;
};

}  // namespace orvell
