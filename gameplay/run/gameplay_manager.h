#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"
#include "foundation/equipment.h"
#include "foundation/records/enumerations.h"
#include "gameplay/run/game_state.h"

namespace orvell {

class Enemy;

/// One run from its start to its end: the clock, the state and the counters, the last wave and the win, the result
/// screens, the timed end, the gate of the in-run adverts and the run's strength. Kills, experience, drops and
/// pickups are handled here too.
class GameplayManager : public Component, public Singleton<GameplayManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void StartGame(GameType type);
  /// The run's step of each second of scaled time.
  void OnTick();
  void EndGame(bool win);
  void ShowPopupEndGame(bool win);
  /// Whether an in-run interstitial may be shown now.
  bool CanShowGameInter() const;
  /// After an advert was shown during or at the end of a run: the next may come 30 seconds later.
  void OnAdsInterShow();
  /// The run's enemy strength.
  float GetMultiple() const;
  float GetCoinMultiple() const;
  void SetState(GameState value) { state = value; }
  /// With `SetState`, puts run control in a run's state without the run's start, for the tests of single parts.
  void SetGameplayType(GameType type) { gameplayType = type; }
  void Vibrate() const;
  void StartWarning();
  void SpawnLastWave();

  // Kills, experience, drops and pickups.
  /// Every enemy's death, while it is in use.
  void OnEnemyDie(Enemy& e);
  /// Every hit that lands on an enemy: its floating number.
  void OnEnemyHit(Vec2 pos, float damage, bool isCrit);
  void OnPlayerHeal(float value);
  /// Before a dying boss's death callbacks.
  void BossDie(Enemy& boss);
  void NormalChestDie(Vec2 pos);
  /// One pickup of that kind, worth its quantity.
  void DropItem(Vec2 pos, EItemInGame item);
  void DropExp(Vec2 pos, int value);
  /// The equipment roll after a kill.
  void CheckDrop();
  void DropEquipment();
  /// The HUD's bar takes it, and calls `LevelUp` when it is full.
  void AddExp(float val);
  void LevelUp();
  void AddInGameCoin(int val);
  /// Applies a pickup.
  void ReviceItem(EItemInGame item, int value);
  /// The coins that one big coin gives now.
  int GetBigCoinValue() const;
  void LockExp() { lockExp = !lockExp; }

  GameState State() const { return state; }
  GameType CurrentGameplayType() const { return gameplayType; }
  /// A run is under way and neither paused nor over; false without run control.
  static bool IsPlaying();
  /// A run of that type is under way, paused or not.
  static bool IsRunOf(GameType type);
  int CurrentCoinCount() const { return currentCoinCount; }
  int CurrentKillCount() const { return currentKillCount; }
  int CurrentTimePlay() const { return currentTimePlay; }
  int MaxTimePlay() const { return maxMapTime; }
  int CurrentMap() const;
  int CurrentLevel() const { return currentLevel; }
  /// The campaign's progress, from 0 at its start to 1 at its play time.
  float CurrentTimeEvaluate() const {
    return maxMapTime > 0 ? static_cast<float>(currentTimePlay) / static_cast<float>(maxMapTime) : 0;
  }
  const std::vector<Equipment>& ListEquipDrop() const { return lstEquipmentDrop; }

  // Filled by the kills, experience, drops and pickups of the run.
  int maxMapTime = 0;
  int currentCoinCount = 0;
  int currentKillCount = 0;
  int currentTimePlay = 0;
  int currentLevel = 1;
  bool isEndGameWave = false;
  /// The developer tools' lock on experience.
  bool lockExp = false;
  /// Experience orbs that kills may drop in one second.
  int enemyDropExpPerSec = 20;
  /// The chance that a campaign boss leaves an endless-run key.
  float chanceDropKey = 0.1F;
  int currentExpDrop = 0;
  int cachedExp = 0;
  std::map<ERarity, float> dicRateEquipment;
  float equipmentDropRate = 0;
  std::vector<Equipment> lstEquipmentDrop;
  /// Damage that the run's hits have dealt, for the playtest driver's report.
  float damageDealt = 0;

 private:
  void StartObserbInter();
  Routine IEEndGame(bool win);

  GameState state = GameState::MainUi;
  GameType gameplayType = GameType::Campaign;
  bool canShowGameInter = false;
  bool ending = false;
  bool resultDecided = false;
  std::optional<Disposables> interAdsDispose;
};

}  // namespace orvell
