#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class Enemy;

/// One enemy kind of the endless run, whose weight grows minute by minute.
struct EndlessSpawnSet {
  void Describe(Fields& fields);

  float CurrentPriority() const { return currentPriority; }
  /// At the run's start.
  void SetStart();
  /// Every minute of the run.
  void OnMinute();

  Template<Enemy> enemy;
  float startPriority = 1;
  /// The minute count from which the weight grows.
  int mintuteStartPriorityAdd = 0;
  float prioriAddEachMinutes = 1;
  float maxPriority = 100;
  int currentMinutes = 1;
  float currentPriority = 1;
};

/// The endless run's waves: the cap on live enemies, the pace and the strength grow every second, the coins and the
/// kinds' weights every minute; it spawns on its own timers as the campaign's waves do, and never ends.
class EndlessMapSpawner : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { disposables.Dispose(); }

  void Init();
  /// Once a second of the run.
  void OnTick() { CalCulateValue(); }
  void Stop();

  float CurrentMultiple() const { return currentMultiple; }
  float CurrentCoinMultiple() const { return currentCoinMultiple; }
  /// Seconds between two ordinary spawns.
  float currentInterval() const { return 1 / currentEnemyPerSec; }
  void SpawnBoss();

  /// Seconds from the start to the warning, and between two breakable chests.
  float startWarningTime = 0;
  float chestInterval = 0;
  /// Strength gained a minute.
  float multiplierOnMinutes = 1.1F;
  float bossSpawnInterval = 60;
  float startMaxEnemyInMap = 50;
  /// Growth of the cap a second; it stops once it has reached `maxMaxEnemyInMAp`.
  float maxEnemyAddPerSec = 0.5F;
  float maxMaxEnemyInMAp = 700;
  /// Spawns a second at the start, their growth a second, and where the growth stops.
  float startEnemyPerSec = 1;
  float enemyPerSecAddedPerSec = 0.2F;
  float maxEnemyPerSec = 200;
  float bossInterval = 60;  ///< Unused: `bossSpawnInterval` is the one.
  // A boss's factors of hit points, damage, experience and weight.
  float hpMulti = 40;
  float dmgMulti = 10;
  float expMulti = 0;
  float weightMulti = 20;
  float startCoinMultiple = 1;
  float coinMultipleAddPerMin = 0.5F;
  std::vector<EndlessSpawnSet> spawnSets;
  Disposables disposables{*this};

  float currentMaxEnemyInMap = 0;
  float currentMultiple = 1;
  float currentEnemyPerSec = 1;
  /// Strength gained a second.
  float multipleStep = 0;
  Template<Enemy> currentEnemy;
  OrderedMap<const Enemy*, float> dicRate;
  float currentCoinMultiple = 1;

 private:
  void CalCulateValue();
  void PickEnemy();
  void SpawnEnemy();
  void OnAddMinutes();
};

}  // namespace orvell
