#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/callback_list.h"
#include "engine/scene/component.h"
#include "foundation/data_player.h"

namespace orvell {

class PlayerStats;
struct DataGlobalUpgrade;

/// What the player reads of, and asks of, the parts around it that start after it. They fill it when they start;
/// until then there is no run, no sound and no zone map, and the upgrade factors are the record's defaults.
struct PlayerSources {
  /// Run control's factors of the permanent and vehicle upgrades.
  const DataGlobalUpgrade* globalUpgrade = nullptr;
  /// A tutorial run is under way.
  Callback<bool()> tutorialRun;
  /// An endless run is under way.
  Callback<bool()> endlessRun;
  /// Plays the upgrade sound.
  Action playUpgradeSound;
  /// Lays the zone map for the profile's zone.
  Action initZoneMap;
};

/// The scene singleton that owns the saved profile and is the player's vehicle. These are its profile operations;
/// nearly every change is written through to the store at once.
class Player : public Component, public Singleton<Player> {
 public:
  Player();
  ~Player() override;

  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

  /// At start-up, once the equipment is loaded, and after every run.
  void Init();
  /// A new profile from the store, or a first start's; and a new, empty attribute set.
  void LoadData();
  void SaveData() { playerData.Save(); }
  DataPlayer& PLayerData() { return playerData; }

  // Zones: an endless or tutorial run counts as zone 0.
  int CurrentMap() const;
  bool CanPreviousLevel() const { return CurrentMap() > 1; }
  void PreviousLevel();
  bool CanNextLevel() const { return CurrentMap() < playerData.maxMapUnlock; }
  void NextLevel();
  /// Developer tool: the next zone unlocked and selected.
  void HackLevel();

  // Coins, keys and kills.
  int currentCoin() const { return playerData.currentCoin; }
  bool CanBuyItem(int cost) const { return playerData.currentCoin >= cost; }
  /// A negative amount pays: never below 0 coins, and the whole price counts as spent.
  void AddCoin(int amount);
  int EndlessKeyCount() const { return playerData.endlesskey; }
  void AddEndlessKey(int count);
  /// The endless popup decides when a key may be spent.
  void ConsumeKey();
  void AddEnemyKill(int count);

  // Vehicles.
  /// Owned at level 1 and selected.
  void UnlockCar(EVehicleType type);
  void SelectCar(EVehicleType type);
  /// One level more for an owned vehicle.
  void UpgradeCar(EVehicleType type);
  /// Adverts watched toward the vehicle's unlock.
  int GetAdsCount(EVehicleType type);
  void AddVehicleAds(EVehicleType type);
  EVehicleType CurrentTank() const { return currentTank; }

  // Permanent upgrades; the caller pays.
  void AddGlobalUpgrade(GolobalUpgrade kind);
  int GetGlobalUpgradeCost(GolobalUpgrade kind) const;
  /// Whole percent.
  int GetGlobalUpgradeValue(GolobalUpgrade kind) const;
  /// The upgrade factors in use.
  static const DataGlobalUpgrade& GlobalUpgrade();

  // Settings.
  bool GetMusicSetting() const { return playerData.musicSetting; }
  bool GetSoundSetting() const { return playerData.soundSetting; }
  bool GetVibrateSetting() const { return playerData.vibrateSetting; }
  void ToggleMusicSetting();
  void ToggleSoundSetting();
  void ToggVibrateSetting();

  // Records, in seconds; the run's end saves them.
  void AddRecord(int seconds);
  void AddEndlessRecord(int seconds, int kills) { playerData.SetEndlessRecord(seconds, kills); }
  int GetRecordTimeEndless() const { return playerData.endlessRecordTime; }
  int GetRecordKillEndless() const { return playerData.endlessRecordKill; }

  // The ad-free window that adverts earn.
  int GetNoAdsCount() const { return playerData.noAdsAdsCount; }
  void AddNoAdsCount();
  /// Thirty minutes from now.
  void StartNoAds();
  bool IsOnNoAds() const { return playerData.IsOnNoAds(); }
  /// The time left as a clock text; empty while the window is closed.
  std::string ConvetNoAdsTime() const;
  UtcTime GetNoadsDateTime() const { return playerData.timeCloseNoAds; }

  bool IsPlayTut() const { return playerData.IsPlayTut; }
  void SetTutDone() { playerData.SetTutDone(); }

  // The vehicle's attributes.
  float AttackDamage() const;
  float MaxHp() const;
  float MoveSpeed() const;  ///< World units per second.
  float CoinBonus() const;  ///< Factor on coin pickups.
  // Percents, but for the evasion, which is a chance from 0 to 1.
  float HpRecover() const;
  float CooldownReduction() const;
  float BulletSpeedIncrease() const;
  float AreaEffectIncrease() const;
  float EffectDurationIncrease() const;
  float PushBackForceIncrease() const;
  float CritRate() const;
  float ItemAbsorbRankIncrease() const;
  float Luck() const;
  float ExpBonus() const;
  float DamageReviceReduction() const;
  float Evasion() const;
  int ProjectileAdd() const;
  int TotalRevival() const;
  int StartSkill() const;
  /// World units.
  float AbsorbRange() const;

  static PlayerSources& Sources();

  /// Pickup radius in world units outside the tutorial, before the passive skills.
  float baseAbsorbRange = 3;
  std::unique_ptr<PlayerStats> playerStats;
  DataPlayer playerData;
  /// The last auto-aim point, in the world, which the turret and the weapons aim at.
  Vec2 Target{0, 10};
  /// The vehicle that runs use, kept with the profile's selected one.
  EVehicleType currentTank = EVehicleType::Machine_Gun_Vehicle;
  /// Raised by every rebuild of the attributes, with the selected vehicle.
  CallbackList<EVehicleType> OnCarChange;
  /// After every change of hit points.
  CallbackList<> OnHpChange;
  float currentHp = 0;
  bool IsInitialize = false;
  /// The share of hit points kept across a change of the maximum.
  float cachedPercentHp = 1;
  /// The `Revival` skill was taken in this run, which is then not offered again.
  bool isGetRevieSkill = false;
  /// Free revives left from the `Revival` skill.
  int revivalSkillCount = 0;

 private:
  /// Rebuilds the vehicle's attributes for the profile's selected vehicle.
  void SetCar();
};

}  // namespace orvell
