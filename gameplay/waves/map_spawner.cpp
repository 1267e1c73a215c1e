/*
 * Runs a campaign zone's waves as a function of the run's progress. CalculateValue, called by Init
 * and then by each tick, recomputes strength, cap, spawn interval and next kind from scratch, so a
 * missed tick leaves no lasting error. The timers started in Init read those values when they
 * fire. SpawnLastWave ends the timers and sends the bosses, and Stop also destroys the object.
 */
#include "gameplay/waves/map_spawner.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/waves/wave_spawns.h"

namespace orvell {
namespace {

const Registered<MapSpawner> kMapSpawner;

float Progress() { return GameplayManager::Instance->CurrentTimeEvaluate(); }

}  // namespace

void EnemyInLevel::Describe(Fields& fields) {
  fields("enemy", enemy);
  fields("curvePriority", curvePriority).Required();
}

float EnemyInLevel::GetPriority() const { return curvePriority.Evaluate(Progress()); }

void MapSpawner::Describe(Fields& fields) {
  fields("startWarningTime", startWarningTime).NotNegative();
  fields("chestDropInterval", chestDropInterval).Positive();
  fields("enemyInLevels", enemyInLevels).NotEmpty();
  fields("MaxEnemyInSec", MaxEnemyInSec).Positive();
  fields("spawnIntervalCurve", spawnIntervalCurve).Required();
  fields("startMaxEnemyInMap", startMaxEnemyInMap).NotNegative();
  fields("endMaxEnemyInMap", endMaxEnemyInMap).NotNegative();
  fields("zoneEndTimeMultiple", zoneEndTimeMultiple).Positive();
  fields("bossInterval", bossInterval).Positive();
  fields("hpMulti", hpMulti).Positive();
  fields("dmgMulti", dmgMulti).NotNegative();
  fields("expMulti", expMulti).NotNegative();
  fields("weightMulti", weightMulti).Positive();
}

int MapSpawner::currentEnemy() { return EnemySpawner::Instance->CurrentEnemy(); }

void MapSpawner::Init() {
  enemyNumb = static_cast<int>(enemyInLevels.size());
  // Comes before the timers, as the first spawn wait uses the interval worked out here and an
  // early boss needs a kind.
  CalculateValue();
  disposables.Dispose();
  disposables.After(currentSpawnInterval, [this] { SpawnEnemy(); });
  disposables.Every(bossInterval, [this] { SpawnBoss(); });
  disposables.After(startWarningTime, [this] { StartWarning(); });
  disposables.Every(chestDropInterval, [this] { SpawnChest(); });
}

// Halfway through, at t = 0.5, an end strength of 3 gives 1 + 0.5 * 2 = 2, and a cap going from 10
// to 50 stands at 30. A curve value of 0.5 with `MaxEnemyInSec` at 8 means 4 spawns a second, an
// interval of 0.25 seconds.
void MapSpawner::CalculateValue() {
  const float t = Progress();
  inZoneMultiple = 1 + t * (zoneEndTimeMultiple - 1);
  currentMaxEnemyInMap = startMaxEnemyInMap + t * (endMaxEnemyInMap - startMaxEnemyInMap);
  // Never slower than one a second.
  currentSpawnInterval = 1 / std::max(spawnIntervalCurve.Evaluate(t) * MaxEnemyInSec, 1.0F);
  weights.clear();
  for (const EnemyInLevel& entry : enemyInLevels) weights[entry.enemy.Get()] = entry.curvePriority.Evaluate(t);
  currentEnemyToSpawn = Template<Enemy>(Helper::GetRandomByPercent(weights));
}

void MapSpawner::SpawnEnemy() {
  if (currentMaxEnemyInMap > static_cast<float>(currentEnemy())) WaveSpawns::Ordinary(currentEnemyToSpawn);
  // It comes round while the cap is full too, at the pace of the latest second.
  disposables.After(currentSpawnInterval, [this] { SpawnEnemy(); });
}

void MapSpawner::SpawnBoss() { SpawnBoss(currentEnemyToSpawn); }

// Doesn't test the cap, so bosses come even when the map is full.
void MapSpawner::SpawnBoss(Template<Enemy> e) { WaveSpawns::Boss(e, {hpMulti, dmgMulti, expMulti, weightMulti}); }

void MapSpawner::StartWarning() { GameplayManager::Instance->StartWarning(); }

void MapSpawner::SpawnChest() { Helper::SpawnChestIngame(); }

void MapSpawner::SpawnLastWave() {
  // Must come first, so that no regular boss or ordinary enemy joins the last wave from a timer
  // still running.
  disposables.Dispose();
  // Goes through the list rather than the weights, so a kind whose weight is 0 by now still sends
  // its boss.
  for (const EnemyInLevel& entry : enemyInLevels) SpawnBoss(entry.enemy);
}

void MapSpawner::Stop() {
  disposables.Dispose();
  Destroy(Object());
}

}  // namespace orvell
