#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/gameplay/weapons/flames/flames_fixture.h"

namespace orvell {
namespace {

/// Each kind taken through a whole run: its five levels, its evolution, the vehicle's destruction and revival, and
/// the run's end.
class FlamesRunTest : public FlamesFixture {
 protected:
  /// Enemies all round the vehicle, near and as far as the bottles land, each counting the hits it takes.
  void Surround() {
    for (const float radius : {0.8F, 1.4F, 3.0F, 3.8F}) {
      for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 36 + radius * 10;
        Enemy& enemy = SpawnHardy(Helper::GetPositionFromAngle({0, 0}, angle, radius));
        enemy.OnReviceDamage.Add(counter, [this](Vec2, float, bool) { ++hits; });
        surrounding.emplace_back(&enemy);
      }
    }
  }

  /// The hits that land in `seconds` of play, with the crowd made whole first.
  int HitsIn(double seconds) {
    for (const Handle<Enemy>& enemy : surrounding) {
      if (enemy && enemy->IsAlive()) enemy->Despawn();
    }
    surrounding.clear();
    Surround();
    hits = 0;
    Run(seconds);
    return hits;
  }

  struct Counter : Tracked {};
  Counter counter;
  int hits = 0;
  std::vector<Handle<Enemy>> surrounding;
};

struct FlameKind {
  const char* weapon;
  const char* evolution;
  const char* partner;
  EVehicleType vehicle;
  /// The pools of what it leaves in the world.
  std::vector<const char*> pools;
};

TEST_F(FlamesRunTest, EachKindHitsAtEveryStageAndLeavesNothingBehindAtTheRunsEnd) {
  const FlameKind kinds[] = {
      {"Flame_Gun",
       "Flame_Gun_Evole",
       "Bullet_Damage_Increase",
       EVehicleType::Flame_Gun_Vehicle,
       {"flame_puff", "flame_evole_puff", "flame_gun_burn"}},
      {"Flame_Wave_Gun",
       "Flame_Wave_Gun_Evole",
       "Effect_Duration_Increase",
       EVehicleType::Flame_Wave_Gun_Vehicle,
       {"flame_wave", "flame_wave_evole"}},
      {"Molotov_Support",
       "Molotov_Support_Evole",
       "Hp_Recovery_Increase",
       EVehicleType::Machine_Gun_Vehicle,
       {"molotov", "molotov_evole", "molotov_fire", "inferno_fire"}},
      {"Shock_Wave_Support",
       "Shock_Wave_Support_Evole",
       "Coin_Value_Increase",
       EVehicleType::Machine_Gun_Vehicle,
       {"shock_wave", "shock_wave_evole"}},
      {"Shock_Zone_Support", "Shock_Zone_Support_Evole", "Max_Hp_Increase", EVehicleType::Machine_Gun_Vehicle, {}},
  };
  for (const FlameKind& kind : kinds) {
    SCOPED_TRACE(kind.weapon);
    StartRun(kind.vehicle);
    surrounding.clear();
    // The vehicle's own weapon is held from the start, silent.
    if (Skills().GetCurrentLevel(kind.weapon) == 1) Held(kind.weapon).StartAction();
    for (int level = Skills().GetCurrentLevel(kind.weapon) + 1; level <= 5; ++level) {
      Skills().AddSkillByString(kind.weapon);
      SCOPED_TRACE(level);
      EXPECT_GT(HitsIn(3), 0);
    }
    EXPECT_EQ(Held(kind.weapon).CurrentLevel(), 5);

    Skills().AddSkillByString(kind.partner);
    Skills().AddSkillByString(kind.evolution);
    ASSERT_EQ(Skills().GetCurrentLevel(kind.evolution), 1) << "it evolved";
    EXPECT_EQ(Skills().GetCurrentLevel(kind.weapon), 0);
    EXPECT_GT(HitsIn(3), 0) << "evolved";

    // Destroyed, it falls silent once what it left behind has burnt out; revived, it fires again.
    Skills().StopAction();
    Run(8);
    EXPECT_EQ(HitsIn(2), 0) << "destroyed";
    Skills().ReturnAction();
    EXPECT_GT(HitsIn(3), 0) << "revived";

    Skills().OnEndGame();
    Run(0.1);
    for (const char* pool : kind.pools) EXPECT_EQ(Out(pool), 0U) << pool << " at the run's end";
    EXPECT_EQ(Skills().OnAddUpgrade.Count(), 0);
    for (const Handle<Enemy>& enemy : surrounding) {
      if (enemy && enemy->IsAlive()) {
        EXPECT_EQ(enemy->OnEnemyDie.Count(), 1) << "only the run listens";
      }
    }
    EnemySpawner::Instance->ClearEnemy();
    Pool().ClearPool();
    Run(0.5);
  }
}

}  // namespace
}  // namespace orvell
