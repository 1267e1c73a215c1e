#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/time/time.h"
#include "foundation/records/enumerations.h"

namespace orvell {

/// The player's lasting progress and settings, saved whole as JSON text in the encrypted store. Every instant is UTC.
/// The member names, their order and their encoding are the save's format.
struct DataPlayer {
  using VehicleLevels = OrderedMap<EVehicleType, int>;

  /// An instant never set: the start of year 1, which is saved without a zone.
  static constexpr UtcTime kNever{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};

  /// The compact JSON text.
  std::string ToJson() const;
  /// The record of a saved text, whose missing members keep their new values; nothing when the text is no JSON
  /// object or a member has the wrong type or an impossible value.
  static std::optional<DataPlayer> FromJson(std::string_view text);

  /// Writes the player's record under its key.
  static void SaveData();
  /// Writes this record under the profile's key.
  void Save() const;

  // Zones.
  /// Unlocks and selects the next zone, with a time record of 0.
  void UnlockLevel();
  void SelectMap(int zone);
  /// Unlocks the next zone after a won run of the highest one.
  void Winlevel();
  /// Seconds; the zone must be unlocked.
  int GetRecord(int zone) const { return dataZoneRecord->at(zone); }

  // Vehicles.
  bool OwnedVehicle(EVehicleType type) const { return vehicleUpgrades && vehicleUpgrades->contains(type); }
  /// Owned at level 1, unless it already was.
  void UnlockVehicle(EVehicleType type);
  void SelectVehicle(EVehicleType type);

  // The daily reset, once a second and at every load.
  void CheckNewDay();
  /// Whole seconds to the next daily reset.
  long long CooldownNewDay() const;

  // The seven-day login calendar; days are 1 to 7.
  bool IsReceivedDailyLogin(int day) const { return dailyLoginReceived.at(day - 1); }
  bool DailyLoginIsToDay(int day) const { return day == dailyLoginToDay; }
  bool IsReceivedToDayGift() const { return dailyLoginReceived.at(dailyLoginToDay - 1); }
  void SetReceivedDailyLoginGift();

  bool IsFreeLuckyWheel() const;
  void SetNextFreeWheel();

  /// Whole seconds to the end of each shop cool-down, negative once it has passed.
  long long CountDownCoin1() const { return SecondsUntil(nextCoin1); }
  long long CountDownCoin2() const { return SecondsUntil(nextCoin2); }
  long long CountDownChest1() const { return SecondsUntil(nextChest1); }
  long long CountDownChest2() const { return SecondsUntil(nextChest2); }
  bool CanAdsCoin1() const { return Time::Utc() >= nextCoin1; }
  bool CanAdsCoin2() const { return Time::Utc() >= nextCoin2; }
  bool CanAdsChest1() const { return Time::Utc() >= nextChest1; }
  bool CanAdsChest2() const { return Time::Utc() >= nextChest2; }

  // The player's own changes without their events, each saved.
  void AddCoin(int amount);
  void AddKey(int count);
  void UseKey();
  void AddEnemyKill(int count);
  void AddHpUpgrade();
  void AddAttackUpgrade();
  void AddRewardUpgrade();
  void ToggleSoundSetting();
  void ToggleVibrateSetting();
  void ToggleMusicSetting();
  void SetTutDone();
  void AddNoAdsCount();
  /// Keeps the longer time and the higher kill count apart; not saved, as the run's end saves.
  void SetEndlessRecord(int seconds, int kills);
  bool IsOnNoAds() const { return timeCloseNoAds > Time::Utc(); }

  static long long SecondsUntil(UtcTime instant);

  int maxMapUnlock = 0;
  int currentMap = 0;
  int GlobalAttackIncreaseLevel = 0;
  int GlobalHpIncreaseLevel = 0;
  int GlobalRewardIncreaseLevel = 0;
  int currentCoin = 0;  ///< Never below 0.
  int totalEnemyKill = 0;
  int totalCoinSpend = 0;
  /// The owned vehicles and their levels; none before the first start has made it.
  std::optional<VehicleLevels> vehicleUpgrades;
  EVehicleType currentVehicle = EVehicleType::Machine_Gun_Vehicle;
  bool vibrateSetting = true;
  bool soundSetting = true;
  bool musicSetting = true;
  /// By zone number, its time record in seconds; the tutorial's is zone 0.
  std::optional<OrderedMap<int, int>> dataZoneRecord = OrderedMap<int, int>{};
  int endlesskey = 0;
  int endlessRecordTime = 0;  ///< Seconds.
  int endlessRecordKill = 0;
  /// Adverts watched toward each vehicle that adverts unlock.
  std::optional<VehicleLevels> vehicleAds;
  int noAdsAdsCount = 0;
  UtcTime timeCloseNoAds = kNever;
  UtcTime nextFreeLuckyWheel = kNever;
  bool IsPlayTut = false;
  UtcTime nextDay = kNever;
  int coinPackAdsToday = 0;
  std::array<bool, 7> dailyLoginReceived{};
  /// The calendar day, 1 to 7, whose gift is today's; 0 until the first reset.
  int dailyLoginToDay = 0;
  bool rated = false;
  UtcTime nextCoin1 = kNever;
  UtcTime nextCoin2 = kNever;
  UtcTime nextChest1 = kNever;
  UtcTime nextChest2 = kNever;
  /// Kept in the save; the consent answer has keys of its own.
  bool openedGDPR = false;
};

/// ISO 8601 with the zone letter Z and up to seven decimals, trailing zeros dropped; `kNever` has no zone.
std::string InstantText(UtcTime instant);
/// Reads what `InstantText` writes, also with a zone offset; a text without a zone is taken as UTC.
std::optional<UtcTime> ParseInstant(std::string_view text);

}  // namespace orvell
