/*
 * Sends game and advert events to the analytics service, and some of them to the attribution
 * service too. The Log methods ask Ready() for the service and drop the event when it returns
 * null; nothing is queued for later. An advert impression enters through SendEvent, which reports
 * its revenue at once and, for an interstitial, also adds it to a sum that is reported when it is
 * large or old enough. That sum, the time of its last report and the marks of once-only
 * attribution events are kept in the plain preferences.
 */
#include "services/analytics.h"

#include <date/date.h>

#include <cstdio>
#include <vector>

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/fire_base_remote_config.h"
#include "services/firebase_manager.h"
#include "services/platform_services.h"
#include "services/sdk_kv_manager.h"
#include "services/services_config.h"

namespace orvell {
namespace {

std::string_view NameOf(AdFormat format) {
  switch (format) {
    case AdFormat::interstitial:
      return "interstitial";
    case AdFormat::video_rewarded:
      return "video_rewarded";
    case AdFormat::rewarded_interstitial:
      return "rewarded_interstitial";
    case AdFormat::banner:
      return "banner";
  }
  // Reached for a value outside the listed formats, which then shares the interstitial's name and
  // stored keys.
  return "interstitial";
}

// The format's name is part of the stored key, as in "revenueAdbanner", so renaming a format would
// lose the sum and the time already stored under it.
std::string RevenueKey(AdFormat format) { return "revenueAd" + std::string(NameOf(format)); }
std::string TimeKey(AdFormat format) { return "time_login_check_rev" + std::string(NameOf(format)); }

/// The service, while analytics may be sent.
AnalyticsService* Ready() { return Analytics::IsLog() ? PlatformServices::Current().analytics.get() : nullptr; }

// The value is passed apart from the data because the threshold report sends a sum, while the
// other fields describe just the latest impression.
std::vector<AnalyticsParameter> ImpressionParameters(const ImpressionData& data, double value) {
  return {{"ad_platform", ServicesConfig::Current().adPlatform},
          {"ad_source", data.NetworkName},
          {"ad_unit_name", data.AdUnitIdentifier},
          {"currency", std::string("USD")},
          {"value", value},
          {"placement", data.Placement},
          {"country_code", data.CountryCode},
          {"ad_format", data.AdFormat}};
}

void LogLevel(std::string_view event, int level, float time) {
  if (AnalyticsService* service = Ready()) {
    service->LogEvent(std::string(event), {{"level", std::int64_t{level}}, {"time", static_cast<double>(time)}});
  }
}

}  // namespace

bool Analytics::IsLog() {
  const SDKKVManager* root = SDKKVManager::Instance;
  // The checks go from the outside in, so this can be asked at any time during start-up and is
  // false until Firebase is initialised.
  return root != nullptr && root->FirebaseManager() != nullptr && root->FirebaseManager()->FirebaseInitialized();
}

void Analytics::LogLevelStart(int level) {
  if (AnalyticsService* service = Ready()) service->LogEvent(std::string(level_start), "level", level);
}

void Analytics::LogLevelWin(int level, float time) { LogLevel(level_win, level, time); }
void Analytics::LogLevelLose(int level, float time) { LogLevel(level_lose, level, time); }

void Analytics::LogEventByName(const std::string& name) {
  if (AnalyticsService* service = Ready()) service->LogEvent(name);
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  if (AnalyticsService* service = Ready()) service->SetUserProperty(key, value);
}

void Analytics::LogCoinEarn(std::int64_t value, const std::string& position) {
  if (AnalyticsService* service = Ready())
    service->LogEvent(std::string(coin_earn), {{"value", value}, {"position", position}});
}

void Analytics::LogCoinSpent(std::int64_t value, const std::string& position, const std::string& item) {
  if (AnalyticsService* service = Ready()) {
    service->LogEvent(std::string(coin_spent), {{"value", value}, {"position", position}, {"item", item}});
  }
}

void Analytics::LogRewardedVideoShow(std::int64_t level, const std::string& placement) {
  AnalyticsService* service = Ready();
  if (service == nullptr) return;
  service->LogEvent(std::string(rewarded_video_show), {{"level", level}, {"placement", placement}});
  // Sent only when analytics is ready, because of the return above; true lets the event go out on
  // each showing.
  AppsflyerFilter(std::string(rewarded_video_show), true);
}

void Analytics::LogInterstitialShow(std::int64_t level, const std::string& placement) {
  AnalyticsService* service = Ready();
  if (service == nullptr) return;
  service->LogEvent(std::string(Interstitial_show), {{"level", level}, {"placement", placement}});
  AppsflyerFilter(std::string(Interstitial_show), true);
}

void Analytics::SendEventRealtime(const ImpressionData& data, AdFormat /*type*/) {
  if (AnalyticsService* service = Ready()) {
    service->LogEvent(std::string(ad_impression), ImpressionParameters(data, data.Revenue));
  }
}

void Analytics::SendEventThresholdInterstitial(const ImpressionData& data) {
  AnalyticsService* service = Ready();
  if (service == nullptr) return;
  // With the default least value of 1, a stored 0.70 and a new 0.20 make 0.90, which is stored
  // again; another 0.15 makes 1.05, which is sent, and the sum starts over at 0.
  const double total = data.Revenue + GetRevenueCache(AdFormat::interstitial);
  std::string last = GetTimeLogin(AdFormat::interstitial);
  if (last.empty()) last = NowText();  // So that the first report is never due by days.
  // Either condition is enough: once the days have passed, even a sum below the least value is
  // sent.
  const bool dayDue = CheckConditionDay(last, FireBaseRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1));
  const float least = FireBaseRemoteConfig::GetFloatConfig("min_value_revenue", 1.0F);
  if (!dayDue && total < least) {
    SetRevenueCache(AdFormat::interstitial, static_cast<float>(total));
    return;
  }
  service->LogEvent(std::string(Interstitial_threshold), ImpressionParameters(data, total));
  AppsflyerFilter(std::string(Interstitial_threshold), true);
  // Cleared with the report so that no revenue is counted twice. The time below is stored only
  // here, so the days run from the last report and not from the last impression.
  SetRevenueCache(AdFormat::interstitial, 0);
  SetTimeLogin(AdFormat::interstitial, NowText());
}

void Analytics::SendEvent(const ImpressionData& data, AdFormat type, const std::string& /*appsflyerID*/,
                          const std::string& /*firebaseID*/, const std::string& /*package_name*/) {
  SendEventRealtime(data, type);
  // The other formats are reported singly and build up no sum.
  if (type == AdFormat::interstitial) SendEventThresholdInterstitial(data);
}

void Analytics::SendEventServer() {}

void Analytics::AppsflyerFilter(const std::string& key, bool multi) {
  // With multi false a key is sent once: Temp_Save marks it below, and the mark lasts as long as
  // the preferences do.
  if (!multi && IS_Pushed(key)) return;
  if (AttributionService* attribution = PlatformServices::Current().attribution.get()) {
    attribution->SendEvent(key, {{"af_quantity", "1"}, {"a_lumtic", "1"}});
  }
  if (!multi) Temp_Save(key);
}

// The presence of the entry is the mark; its value is not looked at.
bool Analytics::IS_Pushed(const std::string& key) { return Application::Plain().Has("af_" + key); }

// The stores save all that a frame wrote at its end, so this is as good as saving at once.
void Analytics::Temp_Save(const std::string& key) { Application::Plain().SetInt("af_" + key, 1); }

float Analytics::GetRevenueCache(AdFormat type) { return Application::Plain().GetFloat(RevenueKey(type), 0); }
void Analytics::SetRevenueCache(AdFormat type, float rev) { Application::Plain().SetFloat(RevenueKey(type), rev); }
std::string Analytics::GetTimeLogin(AdFormat type) { return Application::Plain().GetString(TimeKey(type)); }
void Analytics::SetTimeLogin(AdFormat type, const std::string& time) {
  Application::Plain().SetString(TimeKey(type), time);
}

bool Analytics::CheckConditionDay(const std::string& stringTimeCheck, int maxDays) {
  // No stored time means nothing is due, unlike an unreadable one, which counts as due below.
  if (stringTimeCheck.empty()) return false;
  int month = 0, day = 0, year = 0, hours = 0, minutes = 0, seconds = 0, length = 0;
  // The %n stores how many characters were read and is not counted in the result, so a full match
  // gives 6. Comparing the length with the whole text also rejects a tail: "10:20:30x" at the end
  // still reads six numbers but stops one character short.
  const int read = std::sscanf(stringTimeCheck.c_str(), "%d/%d/%d %d:%d:%d%n", &month, &day, &year, &hours, &minutes,
                               &seconds, &length);
  const date::year_month_day when{date::year(year), date::month(static_cast<unsigned>(month)),
                                  date::day(static_cast<unsigned>(day))};
  // Treating a damaged time as due brings on a report, which then overwrites it with a good one. A
  // failed read is also caught here, as is a month of 13.
  if (read != 6 || length != static_cast<int>(stringTimeCheck.size()) || !when.ok()) return true;
  // The period is in fractional days, so 36 hours count as 1.5. It runs from midnight of the
  // stored date, as the time of day is read only to check the format: a time stored at 23:00 with
  // maxDays 1 is due an hour later.
  const std::chrono::duration<double, std::ratio<86400>> passed = Time::Utc() - date::sys_days(when);
  return passed.count() >= maxDays;
}

// Floored to whole seconds because the date library prints finer times with a decimal fraction,
// which CheckConditionDay would take for trailing text and so for a damaged time.
std::string Analytics::NowText() {
  // The game's clock is its local clock: it comes in from outside, so that a game can be played again the same way.
  return date::format(std::string(kTimeFormat), date::floor<std::chrono::seconds>(Time::Utc()));
}

}  // namespace orvell
