#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class Enemy;

/// One enemy kind of a zone, and its weight over the campaign's progress.
struct EnemyInLevel {
  void Describe(Fields& fields);
  /// The weight at the run's progress now.
  float GetPriority() const;

  Template<Enemy> enemy;
  /// Over the progress, from 0 at the start to 1 at the play time.
  Curve curvePriority;
};

/// A zone's waves: once a second it works out the strength, the cap on live enemies, the pace and the next kind from
/// the campaign's progress, and it spawns on its own timers: one enemy a spawn interval while fewer than the cap are
/// alive, a boss and a breakable chest at their intervals and one warning. At the play time, the last wave.
class MapSpawner : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { disposables.Dispose(); }

  /// Once, right after it is made at the run's start.
  void Init();
  /// Once a second of the run.
  void OnTick() { CalculateValue(); }
  /// No more ordinary enemies, bosses, chests or warning: one boss of every kind of the zone instead.
  void SpawnLastWave();
  void Stop();

  float InZoneMultiple() const { return inZoneMultiple; }
  float CurrentMaxEnemyInMap() const { return currentMaxEnemyInMap; }
  /// The live enemies.
  static int currentEnemy();

  /// The kind of this second as a boss.
  void SpawnBoss();
  void SpawnBoss(Template<Enemy> e);
  void StartWarning();
  void SpawnChest();

  /// Seconds from the start to the warning, and between two breakable chests.
  int startWarningTime = 90;
  int chestDropInterval = 20;
  /// Each kind once.
  std::vector<EnemyInLevel> enemyInLevels;
  /// Spawns a second where the curve is 1.
  float MaxEnemyInSec = 1;
  Curve spawnIntervalCurve;
  /// The cap on live enemies at the start and at the play time.
  float startMaxEnemyInMap = 10;
  float endMaxEnemyInMap = 10;
  /// The strength reached at the play time, from 1 at the start.
  float zoneEndTimeMultiple = 1;
  /// Seconds between two bosses.
  float bossInterval = 60;
  // A boss's factors of hit points, damage, experience and weight.
  float hpMulti = 40;
  float dmgMulti = 10;
  float expMulti = 0;
  float weightMulti = 20;

  Template<Enemy> currentEnemyToSpawn;
  float inZoneMultiple = 1;
  float currentMaxEnemyInMap = 0;
  /// Seconds between two ordinary spawns.
  float currentSpawnInterval = 1;
  int enemyNumb = 0;
  Disposables disposables{*this};

 private:
  void CalculateValue();
  void SpawnEnemy();

  OrderedMap<const Enemy*, float> weights;
};

}  // namespace orvell
