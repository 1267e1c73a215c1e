#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/callback_list.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"
#include "foundation/data_player.h"

namespace orvell {

class Enemy;
class HpBarPlayer;
class PlayerStats;
class TankMovement;
class TankRange;
struct DataGlobalUpgrade;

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

  // The vehicle in a run.
  /// Before the run's skills and spawners start.
  void StartGame();
  /// The run is over: the profile is saved, a won highest zone unlocks the next, and all is loaded afresh.
  void LevelEnd(bool win);
  /// From an enemy's touch or shot; the source is not read.
  void TakeDamage(float value, Enemy* source);
  /// Once a second of a run.
  void AutoRecovery();
  void RecoverHpPercent(float value);
  void RecoverHpValue(float value);
  void Revival();
  void AddRevival();
  void SetShield(SceneObject* shield);
  void SetImortal();
  /// Immortal for that many seconds of run time; overlapping ones end with the last.
  void SetImortal(float seconds);
  void StopImortal();
  /// Each time a weapon fires from the vehicle's own gun: the turret turns to the nearest enemy.
  void UseWeapon(float attackTime);
  void ToggleImortal();
  void ToggleKillZone();
  void SavePercentCurrentHp();
  void UpdateMaxHp();
  void ClearCachedInsurance() { cachedInsuranceDamage = 0; }

  bool IsAlive() const { return !dieing; }
  float CurrentHp() const { return currentHp; }
  bool IsImortal() const { return isImortal; }
  int RevivalCount() const { return revivalCount + revivalSkillCount; }
  int AdsRevieCount() const { return adsRevieCount; }
  bool IsGetRevieSkill() const { return isGetRevieSkill; }

  TankMovement* tankMovement = nullptr;
  TankRange* tankRange = nullptr;
  HpBarPlayer* hpBar = nullptr;
  SceneObject* graveStone = nullptr;
  /// The shield shown while immortal: a weapon's own, or the default one.
  Handle<SceneObject> shieldObj;
  SceneObject* shieldInsurance = nullptr;
  SceneObject* killZone = nullptr;
  SceneObject* characterLight = nullptr;
  SceneObject* cachedShieldObj = nullptr;
  /// Free revives left from equipment.
  int revivalCount = 0;
  int adsRevieCount = 0;
  bool isImortal = false;
  bool dieing = false;
  /// Damage taken in the insurance's current second.
  float cachedInsuranceDamage = 0;
  bool insurancing = false;
  /// An insurance shield is worn in this run.
  bool activeInsurance = false;
  std::optional<Disposables> insuranceDispose;
  /// Seconds.
  float insuranceCooldown = 0;
  bool insuranceCooling = false;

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
  void PlayerDie();
  void CheckShowPopupDie();
  void CheckInsurence(float damage);
  void CheckBerserk();
  void GetTarget();
  void HealBy(float amount);
  void ShowOnly(SceneObject* object, bool shown);
  Routine IEStartSkills();
  Routine IEImortal(float seconds);

  /// What a run started that must end with it: the insurance's shield and cool-down.
  Disposables runTimers{*this};
  /// Timed immortalities still running.
  int timedImmortalities = 0;
};

}  // namespace orvell
