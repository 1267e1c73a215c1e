/*
 * Drives the endless run from two clocks. Init resets the state and starts the timers for spawns,
 * bosses, chests, the warning and the minute; OnTick, called from outside once a second, raises
 * the cap, pace and strength and draws the kind to spawn next. Ordinary spawns and bosses both
 * take that kind from `currentEnemy`. Init must run before the first tick, as it derives the step
 * by which the strength grows.
 */
#include "gameplay/waves/endless_map_spawner.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/waves/wave_spawns.h"

namespace orvell {
namespace {

const Registered<EndlessMapSpawner> kEndlessMapSpawner;

constexpr double kMinute = 60;

}  // namespace

void EndlessSpawnSet::Describe(Fields& fields) {
  fields("enemy", enemy);
  fields("startPriority", startPriority);
  fields("mintuteStartPriorityAdd", mintuteStartPriorityAdd);
  fields("prioriAddEachMinutes", prioriAddEachMinutes);
  fields("maxPriority", maxPriority);
}

void EndlessSpawnSet::SetStart() {
  currentMinutes = 1;
  currentPriority = startPriority;
}

// With a start weight of 1, 1 added a minute and a threshold of 3, the first call counts to 2 and
// returns, the second reaches 3 and gives 1 + 1 * 0 = 1, and the third gives 2. The result stays
// between 0 and `maxPriority`, so a negative growth ends at 0.
void EndlessSpawnSet::OnMinute() {
  ++currentMinutes;
  if (currentMinutes < mintuteStartPriorityAdd) return;
  currentPriority = std::max(
      0.0F, std::min(maxPriority, startPriority + prioriAddEachMinutes *
                                                      static_cast<float>(currentMinutes - mintuteStartPriorityAdd)));
}

void EndlessMapSpawner::Describe(Fields& fields) {
  fields("startWarningTime", startWarningTime).NotNegative();
  fields("chestInterval", chestInterval).Positive();
  fields("multiplierOnMinutes", multiplierOnMinutes).NotNegative();
  fields("bossSpawnInterval", bossSpawnInterval).Positive();
  fields("startMaxEnemyInMap", startMaxEnemyInMap).NotNegative();
  fields("maxEnemyAddPerSec", maxEnemyAddPerSec).NotNegative();
  fields("maxMaxEnemyInMAp", maxMaxEnemyInMAp).NotNegative();
  fields("startEnemyPerSec", startEnemyPerSec).Positive();
  fields("enemyPerSecAddedPerSec", enemyPerSecAddedPerSec).NotNegative();
  fields("maxEnemyPerSec", maxEnemyPerSec).Positive();
  fields("bossInterval", bossInterval);
  fields("hpMulti", hpMulti).Positive();
  fields("dmgMulti", dmgMulti).NotNegative();
  fields("expMulti", expMulti).NotNegative();
  fields("weightMulti", weightMulti).Positive();
  fields("startCoinMultiple", startCoinMultiple).NotNegative();
  fields("coinMultipleAddPerMin", coinMultipleAddPerMin).NotNegative();
  fields("spawnSets", spawnSets).NotEmpty();
}

void EndlessMapSpawner::Init() {
  for (EndlessSpawnSet& set : spawnSets) set.SetStart();
  // Needs the weights that SetStart has just reset, and gives the timers below a kind before the
  // first tick.
  PickEnemy();
  currentMaxEnemyInMap = startMaxEnemyInMap;
  currentMultiple = 1;
  currentEnemyPerSec = startEnemyPerSec;
  currentCoinMultiple = startCoinMultiple;
  // The default of 1.1 a minute becomes about 0.018 a tick, so the strength goes from 1 to 2.1 in
  // 60 ticks.
  multipleStep = multiplierOnMinutes / 60;
  // Clears the timers of an earlier Init, which would otherwise spawn alongside the new ones.
  disposables.Dispose();
  disposables.Every(bossSpawnInterval, [this] { SpawnBoss(); });
  disposables.Every(chestInterval, [] { Helper::SpawnChestIngame(); });
  disposables.After(startWarningTime, [] { GameplayManager::Instance->StartWarning(); });
  // A single wait that SpawnEnemy renews, because a repeating timer would keep the starting pace.
  // The start rate must be positive, since the interval is 1 divided by it.
  disposables.After(currentInterval(), [this] { SpawnEnemy(); });
  disposables.Every(kMinute, [this] { OnAddMinutes(); });
}

void EndlessMapSpawner::CalCulateValue() {
  // Tested before the step, so either may end one step past its bound.
  if (currentMaxEnemyInMap < maxMaxEnemyInMAp) currentMaxEnemyInMap += maxEnemyAddPerSec;
  if (currentEnemyPerSec < maxEnemyPerSec) currentEnemyPerSec += enemyPerSecAddedPerSec;
  currentMultiple += multipleStep;
  PickEnemy();
}

// The map is keyed by enemy, so a kind listed in two sets keeps only the later weight. The pick
// holds until the next tick, and spawns in between share it.
void EndlessMapSpawner::PickEnemy() {
  dicRate.clear();
  for (const EndlessSpawnSet& set : spawnSets) dicRate[set.enemy.Get()] = set.CurrentPriority();
  currentEnemy = Template<Enemy>(Helper::GetRandomByPercent(dicRate));
}

void EndlessMapSpawner::SpawnEnemy() {
  // The cap grows in fractions: at 50.5 with 50 alive, one more still comes.
  if (currentMaxEnemyInMap > static_cast<float>(EnemySpawner::Instance->CurrentEnemy())) {
    WaveSpawns::Ordinary(currentEnemy);
  }
  // Renewed even when the cap blocked the spawn, or ordinary enemies would stop for good the first
  // time the map was full.
  disposables.After(currentInterval(), [this] { SpawnEnemy(); });
}

// Bosses ignore the cap on live enemies.
void EndlessMapSpawner::SpawnBoss() { WaveSpawns::Boss(currentEnemy, {hpMulti, dmgMulti, expMulti, weightMulti}); }

void EndlessMapSpawner::OnAddMinutes() {
  currentCoinMultiple += coinMultipleAddPerMin;
  for (EndlessSpawnSet& set : spawnSets) set.OnMinute();
}

void EndlessMapSpawner::Stop() {
  disposables.Dispose();
  Destroy(Object());
}

}  // namespace orvell
