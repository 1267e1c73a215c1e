#include <gtest/gtest.h>

#include "engine/animation/tween_player.h"
#include "engine/core/engine_local.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "tests/gameplay/weapons/guns/guns_fixture.h"

namespace orvell {
namespace {

class GunLifecycleTest : public GunsFixture {};

// Each gun through its five levels, its evolution, the vehicle's destruction and revival and the run's end: it hurts
// the crowd all along, and leaves no object, timer or tween behind.
TEST_F(GunLifecycleTest, EveryGunHurtsTheCrowdAndLeavesNothingBehindAtTheRunsEnd) {
  struct Gun {
    const char* name;
    const char* evolution;
  };
  const Gun guns[] = {{"RocketGun", "RocketGunEvole"},     {"CannonGun", "CannonGunEvole"},
                      {"BladeSawGun", "BladeSawGunEvole"}, {"FlameBurstGun", "FlameBurstGunEvole"},
                      {"ShortGun", "ShortGunEvole"},       {"LazerGun", "LazerGunEvole"},
                      {"KamehaGun", "KamehaGunEvole"},     {"BomberGun", "BomberGunEvole"}};
  for (const Gun& gun : guns) {
    SCOPED_TRACE(gun.name);
    Restart();
    Skills().OnEndGame();
    ObjectPooler::Instance->ClearPool();
    Run(0.1);
    const int objects = Scene::Current().ObjectCount();
    const int timers = EngineLocal<Scheduler>().LiveCount();
    const int tweens = EngineLocal<TweenPlayer>().LiveCount();

    // A ring of real enemies round the vehicle, close enough for every gun, too hardy to fall; the vehicle's range
    // picks the target among them.
    EnemyHits hits;
    std::vector<Enemy*> crowd;
    std::vector<std::vector<float>*> crowdHits;
    for (int i = 0; i < 12; ++i) {
      crowd.push_back(&SpawnHardy(*content, Helper::GetDirectionFromAngle(30.0F * i) * 1.6F, "Gloop", 1e5F));
      crowdHits.push_back(&hits.Of(*crowd.back()));
    }
    const auto hurt = [&crowdHits] {
      std::size_t count = 0;
      for (const std::vector<float>* enemy : crowdHits) count += enemy->size();
      return count;
    };

    auto* weapon = &Make<ActiveSkill>(gun.name);
    for (int level = 2; level <= 5; ++level) {
      Run(1);
      weapon->AddLevel();
    }
    Run(4);
    EXPECT_GT(hurt(), 0U) << "before its evolution";
    weapon->Dispose();
    const std::size_t before = hurt();
    weapon = &Make<ActiveSkill>(gun.evolution);
    Run(4);
    EXPECT_GT(hurt(), before) << "evolved";
    weapon->Stop();
    Run(3);
    weapon->StartAction();
    const std::size_t revived = hurt();
    Run(3);
    EXPECT_GT(hurt(), revived) << "after a revival";
    weapon->Dispose();
    for (Enemy* enemy : crowd) enemy->Despawn();
    ObjectPooler::Instance->ClearPool();
    Run(0.1);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);
    EXPECT_EQ(EngineLocal<Scheduler>().LiveCount(), timers);
    EXPECT_EQ(EngineLocal<TweenPlayer>().LiveCount(), tweens);
  }
}

}  // namespace
}  // namespace orvell
