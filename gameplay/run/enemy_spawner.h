#pragma once

#include "engine/core/stable_list.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {

class MapSpawner;
class EndlessMapSpawner;

/// Owns the run's live enemies and its wave spawner.
class EnemySpawner : public Component, public Singleton<EnemySpawner> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

  void StartGame();
  void EndGame();
  /// On each second of a run.
  void Tick();
  /// On each frame: every live enemy moves and uses its skills.
  void OnUpdate();
  /// Moves every live enemy by a frame of that many seconds.
  void UpdateEnemies(float frameSeconds);
  void ClearEnemy();
  /// The bomb: bosses take the damage, every other enemy dies.
  void DealDamageToAllEnemy(float value);
  void WinGame();
  void SpawnLastWave();

  int CurrentEnemy() const { return static_cast<int>(listActiveEnemy.size()); }
  int TotalTickCount() const { return totalTickCount; }
  float IngameMulti() const;
  float CoinMulti() const;

  /// The live enemies, in the order they were spawned: they join when spawned through the pool and leave when they
  /// despawn, at once whatever the crowd's size.
  StableList<Enemy, &Enemy::listedAt> listActiveEnemy;
  /// How far outside the view enemies appear, and how far off it they may stray, in world units.
  float ReSpawnOffset = 2;
  Template<EndlessMapSpawner> endlessSpawner;
  Handle<MapSpawner> currentMapSpawner;
  Handle<EndlessMapSpawner> currentEndlessMapSpawner;
  /// The last wave has started, and its end has not been seen yet.
  bool IsLastEnemy = false;

 private:
  int totalTickCount = 0;
  Disposables winDelay{*this};
};

}  // namespace orvell
