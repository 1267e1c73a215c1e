/*
 * Checks the campaign and endless enemy spawners against small templates written into the test,
 * with intervals and caps chosen so that expected counts can be worked out by hand. Campaign and
 * Endless build a spawner and make it the run's current one. A test then either calls OnTick
 * itself, which moves the pace without game time, or uses Run to let time pass. Results are read
 * from the spawner, the shared list of active enemies and the object pools. The last test needs no
 * run and steps an EndlessSpawnSet minute by minute.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "foundation/helper.h"
#include "gameplay/waves/endless_map_spawner.h"
#include "gameplay/waves/map_spawner.h"
#include "tests/gameplay/run_fixture.h"

namespace orvell {
namespace {

// A template that extends another changes only the values it names, so SlowWaves differs from
// WaveBase in MaxEnemyInSec alone. The values of 100000 put an event far beyond the time a test
// plays, which keeps it out of the counts.
constexpr std::string_view kWaves = R"(
WaveBase:
  MapSpawner:
    startWarningTime: 100000
    chestDropInterval: 7
    MaxEnemyInSec: 4
    spawnIntervalCurve: [[0, 0.5], [1, 1]]
    startMaxEnemyInMap: 10.5
    endMaxEnemyInMap: 110.5
    zoneEndTimeMultiple: 3
    bossInterval: 5
    enemyInLevels:
      - {enemy: Skitter, curvePriority: [[0, 1], [1, 1]]}
      - {enemy: Gloop, curvePriority: [[0, 0], [1, 0]]}
TestWaves: {extends: WaveBase}
SlowWaves:
  extends: WaveBase
  MapSpawner: {MaxEnemyInSec: 1.5}
SevenASecond:
  extends: WaveBase
  MapSpawner: {MaxEnemyInSec: 7, spawnIntervalCurve: [[0, 1]], startMaxEnemyInMap: 1000, bossInterval: 100000,
               chestDropInterval: 100000}
EndlessSevenASecond:
  EndlessMapSpawner:
    startWarningTime: 100000
    chestInterval: 100000
    bossSpawnInterval: 100000
    startMaxEnemyInMap: 1000
    startEnemyPerSec: 7
    spawnSets: [{enemy: Skitter}]
RespawnZone:
  layer: BlockPlayerAndEnemy
  EnemyRespawnZone: {}
  CircleCollider: {radius: 0.5}
TestEndless:
  EndlessMapSpawner:
    startWarningTime: 100000
    chestInterval: 100000
    bossSpawnInterval: 100000
    startMaxEnemyInMap: 50
    maxMaxEnemyInMAp: 51.8
    startEnemyPerSec: 0.001
    enemyPerSecAddedPerSec: 0.0001
    maxEnemyPerSec: 0.0013
    spawnSets: [{enemy: Skitter}]
)";

class WavesTest : public RunFixture {
 protected:
  void SetUp() override {
    StartRun(std::string(kWaves));
    // Progress is play time over this limit, so second 300 is halfway.
    Manager().maxMapTime = 600;
  }

  MapSpawner& Campaign(std::string_view name) {
    MapSpawner& waves = Instantiate(content->FindTemplate<MapSpawner>(name), &Spawner().Object());
    Spawner().currentMapSpawner = &waves;
    waves.Init();
    return waves;
  }

  EndlessMapSpawner& Endless(std::string_view name) {
    EndlessMapSpawner& waves = Instantiate(content->FindTemplate<EndlessMapSpawner>(name), &Spawner().Object());
    Spawner().currentEndlessMapSpawner = &waves;
    waves.Init();
    return waves;
  }

  static int Bosses() {
    return static_cast<int>(
        std::ranges::count_if(Spawner().listActiveEnemy, [](const Enemy* enemy) { return enemy->IsBoss(); }));
  }
};

TEST_F(WavesTest, TheCampaignsStrengthCapAndPaceFollowItsProgress) {
  struct Case {
    const char* waves;
    int second;
    float strength;
    float cap;
    float interval;
  };
  // Halfway, the strength is midway from 1 to 3, the cap is 10.5 + 0.5 * 100 = 60.5, and the curve
  // gives 0.75, so 4 * 0.75 = 3 spawns a second, or one each third of a second.
  for (const Case& c : {Case{"TestWaves", 0, 1, 10.5F, 0.5F}, Case{"TestWaves", 300, 2, 60.5F, 1.0F / 3},
                        Case{"TestWaves", 600, 3, 110.5F, 0.25F},
                        // 0.75 spawns a second at the start: never slower than one a second.
                        Case{"SlowWaves", 0, 1, 10.5F, 1}}) {
    Manager().currentTimePlay = c.second;
    MapSpawner& waves = Campaign(c.waves);
    waves.OnTick();
    EXPECT_FLOAT_EQ(waves.InZoneMultiple(), c.strength) << c.waves << " at " << c.second;
    EXPECT_FLOAT_EQ(waves.CurrentMaxEnemyInMap(), c.cap) << c.waves << " at " << c.second;
    EXPECT_FLOAT_EQ(waves.currentSpawnInterval, c.interval) << c.waves << " at " << c.second;
    // A kind of weight 0 is never drawn.
    EXPECT_EQ(waves.currentEnemyToSpawn.Get(), Kind("Skitter").Get());
    waves.Stop();
  }
}

TEST_F(WavesTest, TheCampaignSpawnsOneAnIntervalAndBossesAndChestsAtTheirTimes) {
  Campaign("TestWaves");
  Run(0.49);
  EXPECT_EQ(Spawner().CurrentEnemy(), 0);
  Run(0.02);
  EXPECT_EQ(Spawner().CurrentEnemy(), 1);
  // Reaches 5.01 seconds, just past the boss interval of 5; the two seconds run below pass the
  // chest interval of 7.
  Run(4.5);
  EXPECT_EQ(Bosses(), 1);
  const Enemy* boss = *std::ranges::find_if(Spawner().listActiveEnemy, [](const Enemy* e) { return e->IsBoss(); });
  EXPECT_FLOAT_EQ(boss->ParentScale(), 2.5F);
  EXPECT_FLOAT_EQ(boss->MaxHP(), Kind("Skitter")->enemyStats->Hp * 40);
  Run(2);
  EXPECT_EQ(Pool().Pools().at("breakable_chest").activeList.size(), 1U);
}

TEST_F(WavesTest, AFullCapHoldsBackOrdinarySpawnsButNeitherBossesNorTheNextTry) {
  Campaign("TestWaves");
  for (int i = 0; i < 10; ++i) SpawnEnemy("Skitter", {2, static_cast<float>(i)});
  Run(0.51);
  EXPECT_EQ(Spawner().CurrentEnemy(), 11);  // 10.5 > 10.
  Run(1);
  EXPECT_EQ(Spawner().CurrentEnemy(), 11);
  // The death brings the count down to 10, under the cap again, so the next try about half a
  // second later fills the place.
  Spawner().listActiveEnemy.front()->Die();
  Run(0.5);
  EXPECT_EQ(Spawner().CurrentEnemy(), 11);
  // Ends at 5.51 seconds, past the boss time of 5; the boss comes on top of the 11 and makes 12.
  Run(3.5);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_EQ(Spawner().CurrentEnemy(), 12);
}

TEST_F(WavesTest, TheLastWaveIsOneBossOfEveryKindAndNothingMore) {
  MapSpawner& waves = Campaign("TestWaves");
  waves.SpawnLastWave();
  ASSERT_EQ(Spawner().CurrentEnemy(), 2);
  EXPECT_EQ(Bosses(), 2);
  EXPECT_EQ((*std::next(Spawner().listActiveEnemy.begin()))->EnemyId(),
            "Gloop");  // Of weight 0 now, and there all the same.
  waves.OnTick();
  // Twelve seconds outlast the spawn, boss and chest intervals, so a spawner that was still
  // working would change one of the counts below.
  Run(12);
  EXPECT_EQ(Spawner().CurrentEnemy(), 2);
  EXPECT_EQ(Pool().Pools().count("breakable_chest"), 0U);
}

// Seven a second is one each 0.143 seconds, so 10.05 seconds hold 70. At 30 frames a second an
// interval takes 4.3 frames; dropping the remainder would mean waiting 5 frames each time and
// reaching only 60, so the count proves that leftover time is carried over.
TEST_F(WavesTest, SpawnRatesAreTheSameAtEveryFrameRate) {
  for (const int fps : {30, 60, 300}) {
    for (const bool endless : {false, true}) {
      StartRun(std::string(kWaves));
      if (endless) {
        Endless("EndlessSevenASecond");
      } else {
        Campaign("SevenASecond");
      }
      Run(10.05, fps);
      EXPECT_EQ(Spawner().CurrentEnemy(), 70) << fps << " frames a second, endless " << endless;
    }
  }
}

TEST_F(WavesTest, TheEndlessWavesGrowEverySecondAndStopOneStepPastTheirBounds) {
  EndlessMapSpawner& waves = Endless("TestEndless");
  EXPECT_FLOAT_EQ(waves.currentMaxEnemyInMap, 50);
  // Each call stands for one second, so the loop covers ten minutes and the strength below is 1 +
  // 10 * 1.1 = 12.
  for (int second = 0; second < 600; ++second) waves.OnTick();
  EXPECT_FLOAT_EQ(waves.currentMaxEnemyInMap, 52);
  EXPECT_FLOAT_EQ(waves.currentEnemyPerSec, 0.0014F);
  // 1.1 strength a minute.
  EXPECT_NEAR(waves.CurrentMultiple(), 12, 1e-3F);
  // The coin multiple does not follow OnTick: 600 calls leave it at 1, while a minute of game time
  // raises it to 1.5.
  EXPECT_FLOAT_EQ(waves.CurrentCoinMultiple(), 1);
  Run(60.01, 10);
  EXPECT_FLOAT_EQ(waves.CurrentCoinMultiple(), 1.5F);
}

TEST_F(WavesTest, WhatEntersARespawnZoneIsSentJustOutsideTheView) {
  Spawn("RespawnZone").SetPosition({2, 2});
  Enemy& enemy = SpawnEnemy("Skitter", {2.2F, 2});
  Run(0.1);
  EXPECT_FALSE(Helper::IsInScreen(enemy.Position()));
}

TEST(EndlessSpawnSetTest, AKindsWeightGrowsFromItsMinuteUpToItsBoundAndNeverBelowZero) {
  EndlessSpawnSet set;
  set.startPriority = 2;
  set.mintuteStartPriorityAdd = 3;
  set.prioriAddEachMinutes = 1.5F;
  set.maxPriority = 5;
  set.SetStart();
  std::vector<float> weights;
  // The first two calls leave the weight at 2, the next two add 1.5 each for 3.5 and 5, and the
  // fifth would give 6.5 but is held at maxPriority.
  for (int minute = 0; minute < 5; ++minute) {
    set.OnMinute();
    weights.push_back(set.CurrentPriority());
  }
  EXPECT_EQ(weights, (std::vector<float>{2, 2, 3.5F, 5, 5}));

  set.prioriAddEachMinutes = -5;
  set.SetStart();
  // The third call is the first to add, and 2 - 5 = -3 is held at 0.
  for (int minute = 0; minute < 3; ++minute) set.OnMinute();
  EXPECT_EQ(set.CurrentPriority(), 0);
}

}  // namespace
}  // namespace orvell
