#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pooling_object.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/weapons/player_bullet.h"
#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

class RepeatableRunScenario : public ScenarioFixture {
 protected:
  /// A minute of the bot's campaign from a first start, and then what the driver reports of it.
  Json PlayAMinute() {
    Launch({.seed = 11});
    ReachHome();
    Do("tap Play");
    Do("bot drive");
    Do("wait 60");
    Json state = State();
    Quit();
    SetUp();  // A data folder afresh for the next.
    return state;
  }

  /// Enemies and player projectiles handed out by the pool, counted as each goes from given back to in use.
  struct Spawns {
    int enemies = 0;
    int shots = 0;
    std::set<PoolingObject*> inUse;
  };

  /// Thirty seconds of a campaign at that frame rate, the vehicle standing, unharmed and with its experience locked,
  /// so that nothing but the clock decides what spawns and what fires.
  Spawns CountAt(int framesPerSecond) {
    auto spawns = std::make_shared<Spawns>();
    Launch({.seed = 3, .developer = true, .framesPerSecond = framesPerSecond});
    ReachHome();
    Do("tap Play");
    TapWhenShown("LockExp", 1);
    TapWhenShown("Immortal", 1);
    EveryFrame([spawns] {
      std::set<PoolingObject*> now;
      for (const auto& [key, pool] : ObjectPooler::Instance->Pools()) {
        for (const Handle<PoolingObject>& object : pool.activeList) {
          if (!object) continue;
          now.insert(object.Get());
          if (spawns->inUse.contains(object.Get())) continue;
          if (dynamic_cast<Enemy*>(object.Get()) != nullptr) ++spawns->enemies;
          if (dynamic_cast<PlayerBullet*>(object.Get()) != nullptr) ++spawns->shots;
        }
      }
      spawns->inUse = std::move(now);
    });
    Do("wait 30");
    Spawns counted = *spawns;
    Quit();
    SetUp();
    return counted;
  }
};

TEST_F(RepeatableRunScenario, TheSameSeedAndInputGiveTheSameRun) {
  const Json first = PlayAMinute();
  const Json second = PlayAMinute();
  EXPECT_GT(first["run"]["kills"].get<int>(), 0) << "the bot played";
  EXPECT_EQ(first["run"], second["run"]);
  EXPECT_EQ(first["screens"], second["screens"]);
  EXPECT_EQ(first["profile"], second["profile"]);
}

TEST_F(RepeatableRunScenario, SpawnsAndShotsKeepTheirRatesAtAnyFrameRate) {
  const Spawns at60 = CountAt(60);
  ASSERT_GT(at60.enemies, 10);
  ASSERT_GT(at60.shots, 10);
  for (const int framesPerSecond : {30, 300}) {
    const Spawns other = CountAt(framesPerSecond);
    // A twentieth either way: a spawn or a shot timer that lost a whole frame each period at 30 frames a second
    // would be off by more, and one that followed the frames by half or twice as much.
    EXPECT_NEAR(other.enemies, at60.enemies, at60.enemies / 20.0) << framesPerSecond << " frames a second";
    EXPECT_NEAR(other.shots, at60.shots, at60.shots / 20.0) << framesPerSecond << " frames a second";
  }
}

}  // namespace
}  // namespace orvell
