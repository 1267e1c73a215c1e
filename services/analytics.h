#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvell {

/// The kind of advert that a revenue key is kept for. Only `interstitial` is used.
enum class AdFormat { interstitial, video_rewarded, rewarded_interstitial, banner };

/// One advert impression, as reported to analytics.
struct ImpressionData {
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0;  ///< US dollars.
  std::string AdFormat;
};

/// Reports to the analytics service, and for the interstitial revenue threshold to the attribution service. Nothing
/// is sent, or kept for later, before the analytics service has started.
class Analytics {
 public:
  static constexpr std::string_view level_start = "level_start";
  static constexpr std::string_view level_win = "level_win";
  static constexpr std::string_view level_lose = "level_lose";
  static constexpr std::string_view rewarded_video_show = "rewarded_video_show";
  static constexpr std::string_view Interstitial_show = "Interstitial_show";
  static constexpr std::string_view coin_earn = "coin_earn";
  static constexpr std::string_view coin_spent = "coin_spent";
  static constexpr std::string_view ad_impression = "ad_impression_lumtic";
  static constexpr std::string_view Interstitial_threshold = "Interstitial_threshold";

  // The placements of the rewarded adverts.
  static constexpr std::string_view rewarded_video_Revive = "rewarded_video_Revive";
  static constexpr std::string_view rewarded_video_ReRollSkill = "rewarded_video_ReRollSkill";
  static constexpr std::string_view rewarded_video_BossChest = "rewarded_video_BossChest";
  static constexpr std::string_view rewarded_video_EndGameCoin = "rewarded_video_EndGameCoin";
  static constexpr std::string_view rewarded_video_PlayEndless = "rewarded_video_PlayEndless";
  static constexpr std::string_view rewarded_video_UpgradeTalent = "rewarded_video_UpgradeTalent";
  static constexpr std::string_view rewarded_video_UpgradeCar = "rewarded_video_UpgradeCar";
  static constexpr std::string_view rewarded_video_UnlockCar = "rewarded_video_UnlockCar";
  static constexpr std::string_view rewarded_video_luckyWheel = "rewarded_video_luckyWheel";
  static constexpr std::string_view rewarded_video_Chest_Equipment = "rewarded_video_Chest_Equipment";
  static constexpr std::string_view rewarded_video_shopCoin1 = "rewarded_video_shopCoin1";
  static constexpr std::string_view rewarded_video_noAds = "rewarded_video_noAds";

  /// How the preferences keep a local date and time.
  static constexpr std::string_view kTimeFormat = "%m/%d/%Y %H:%M:%S";

  static bool IsLog();
  static void LogLevelStart(int level);
  static void LogLevelWin(int level, float time);
  static void LogLevelLose(int level, float time);
  static void LogEventByName(const std::string& name);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void LogCoinEarn(std::int64_t value, const std::string& position);
  static void LogCoinSpent(std::int64_t value, const std::string& position, const std::string& item);
  static void LogRewardedVideoShow(std::int64_t level, const std::string& placement);
  static void LogInterstitialShow(std::int64_t level, const std::string& placement);

  /// "ad_impression_lumtic" for one impression; `type` is not read.
  static void SendEventRealtime(const ImpressionData& data, AdFormat type);
  /// Adds an interstitial's revenue, and reports the sum once it is large enough or old enough.
  static void SendEventThresholdInterstitial(const ImpressionData& data);
  static void SendEvent(const ImpressionData& data, AdFormat type, const std::string& appsflyerID,
                        const std::string& firebaseID, const std::string& package_name);
  static void SendEventServer();
  /// Sends the attribution event `key`; unless `multi`, only once per installation.
  static void AppsflyerFilter(const std::string& key, bool multi);

  static bool IS_Pushed(const std::string& key);
  static void Temp_Save(const std::string& key);
  static float GetRevenueCache(AdFormat type);
  static void SetRevenueCache(AdFormat type, float rev);
  static std::string GetTimeLogin(AdFormat type);
  static void SetTimeLogin(AdFormat type, const std::string& time);
  /// Whether `maxDays` have passed since the start of the day of a stored local time; true for one that does not
  /// read, false for none.
  static bool CheckConditionDay(const std::string& stringTimeCheck, int maxDays);

  /// The local date and time now, as the preferences keep it.
  static std::string NowText();
};

}  // namespace orvell
