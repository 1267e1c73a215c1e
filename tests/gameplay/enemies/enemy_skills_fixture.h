#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "foundation/resolution_manager.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/enemy_sprite_controller.h"
#include "tests/gameplay/run_fixture.h"

namespace orvell {

/// A run on the shipped enemies, with a few readers of what their skills leave in the pools.
class EnemySkillsFixture : public RunFixture {
 protected:
  /// Hits land as dealt: the vehicle has no critical rate and no luck.
  void StartRun(const std::string& more = "") {
    RunFixture::StartRun(more);
    Stats().Crit_Rate_Increase.Value = 0;
    Stats().Luck_Increase.Value = 0;
  }

  /// Handed out by the pool of that key and not yet given back.
  static std::vector<PoolingObject*> Out(std::string_view key) {
    std::vector<PoolingObject*> out;
    const auto pool = Pool().Pools().find(key);
    if (pool == Pool().Pools().end()) return out;
    for (const Handle<PoolingObject>& held : pool->second.activeList) {
      if (held) out.push_back(held.Get());
    }
    return out;
  }

  /// The live enemies of a kind.
  static std::vector<Enemy*> Live(std::string_view kind) {
    std::vector<Enemy*> live;
    for (Enemy* enemy : Spawner().listActiveEnemy) {
      if (enemy->EnemyId() == kind && enemy->IsAlive()) live.push_back(enemy);
    }
    return live;
  }

  template <class Skill>
  static Skill& SkillOf(const Enemy& enemy) {
    return *enemy.Object().GetInChildren<Skill>();
  }

  /// A plain hit, neither critical nor pushing.
  static void Hit(Enemy& enemy, float damage, float push = 0) { enemy.TakeDamage(damage, push, nullptr, false, true); }

  static const ResolutionManager& View() { return *ResolutionManager::Instance; }
};

}  // namespace orvell
