/*
 * Checks what reaches the event log when the game reports adverts, levels and once-only events.
 * Interstitial revenue adds up in a cache until it reaches a minimum or, after a first report,
 * until the day has changed; the report then empties the cache and goes to both the analytics and
 * the attribution channel. `AnalyticsTest` starts the services and waits for analytics to be
 * ready, while the last test uses the bare fixture to show what happens before that. Days pass by
 * setting the engine's clock.
 */
#include <date/date.h>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "services/analytics.h"
#include "tests/services/services_fixture.h"

namespace orvell {
namespace {

/// Analytics started with the defaults of the remote configuration.
class AnalyticsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Start();
    RunUntilAnalyticsStarts();
  }

  static void Interstitial(double revenue) {
    Analytics::SendEventThresholdInterstitial(
        {.NetworkName = "net", .Placement = "p", .Revenue = revenue, .AdFormat = "interstitial"});
  }
  static float Accumulated() { return Analytics::GetRevenueCache(AdFormat::interstitial); }
  void JumpDays(int days) { engine->SetUtc(Time::Utc() + std::chrono::days(days)); }
  // Counts one channel only; a report also appears under attribution and would otherwise count
  // twice.
  std::size_t Reports() const { return Events("Interstitial_threshold", "analytics").size(); }
};

TEST_F(AnalyticsTest, InterstitialRevenueIsReportedOnceItReachesTheRemoteMinimum) {
  Interstitial(0.4);
  Interstitial(0.4);
  EXPECT_EQ(Reports(), 0U);
  EXPECT_NEAR(Accumulated(), 0.8, 1e-6);
  // 0.4 + 0.4 = 0.8 stays below the minimum; the third payment makes 1.2, and the whole sum is
  // reported, not just the excess.
  Interstitial(0.4);
  const std::vector<nlohmann::json> reports = Events("Interstitial_threshold", "analytics");
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_NEAR(reports[0]["parameters"]["value"].get<double>(), 1.2, 1e-6);
  EXPECT_EQ(Accumulated(), 0);
  ASSERT_EQ(Events("Interstitial_threshold", "attribution").size(), 1U);
  // The unfiltered list ends with the attribution event, so that one is sent after the analytics
  // event.
  EXPECT_EQ(Events().back()["parameters"], nlohmann::json({{"af_quantity", "1"}, {"a_lumtic", "1"}}));
}

TEST_F(AnalyticsTest, BeforeAnyReportOnlyTheMinimumCausesOneHoweverManyDaysPass) {
  // Three payments make 0.9 over ten days and nothing is sent; the fourth makes 1.2. With no
  // earlier report there is no date to count days from.
  Interstitial(0.3);
  JumpDays(5);
  Interstitial(0.3);
  JumpDays(5);
  Interstitial(0.3);
  EXPECT_EQ(Reports(), 0U);
  Interstitial(0.3);
  EXPECT_EQ(Reports(), 1U);
}

TEST_F(AnalyticsTest, TheDayAfterAReportAnySmallRevenueIsReportedAtOnce) {
  Interstitial(1.0);
  ASSERT_EQ(Reports(), 1U);
  // On the day of the report the small sum only waits in the cache. It is not lost: the next day's
  // report holds 0.05 + 0.01 = 0.06.
  Interstitial(0.05);
  EXPECT_EQ(Reports(), 1U);
  engine->SetUtc(date::sys_days(date::year(2027) / 1 / 2) + std::chrono::minutes(1));  // Just past midnight.
  Interstitial(0.01);
  ASSERT_EQ(Reports(), 2U);
  EXPECT_NEAR(Events("Interstitial_threshold", "analytics").back()["parameters"]["value"].get<double>(), 0.06, 1e-6);
}

TEST_F(AnalyticsTest, TheDayTestReadsTheStoredTime) {
  // Calendar dates are compared, not spans of 24 hours: 23:59:59 the evening before is about
  // twelve hours ago yet counts as one day. An empty time is never due, while text in another
  // format or an impossible date such as 30 February is due at once.
  struct Case {
    const char* stored;
    int days;
    bool due;
  };
  // The game's clock stands at 01/01/2027 12:00.
  for (const Case& c : {Case{"", 1, false}, Case{"12/31/2026 23:59:59", 1, true}, Case{"01/01/2027 00:00:00", 1, false},
                        Case{"12/31/2026 08:00:00", 2, false}, Case{"12/30/2026 08:00:00", 2, true},
                        Case{"31.12.2026 08:00", 1, true}, Case{"02/30/2026 08:00:00", 1, true}}) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(Analytics::CheckConditionDay(c.stored, c.days), c.due);
  }
}

TEST_F(AnalyticsTest, ALevelStartSendsItsLevelAndTheEventsCarryTheGamesUtcTime) {
  Analytics::LogLevelStart(3);
  Analytics::LogLevelWin(3, 95.5F);
  const std::vector<nlohmann::json> events = Events();
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0]["event"], "level_start");
  EXPECT_EQ(events[0]["parameters"], nlohmann::json({{"level", 3}}));
  // 95.5 is exact in binary, so the float survives the trip through JSON and can be compared for
  // equality.
  EXPECT_EQ(events[1]["parameters"]["time"], 95.5);
  // Seventeen characters reach up to the minutes; the seconds depend on how long the start took.
  EXPECT_EQ(events[0]["time"].get<std::string>().substr(0, 17), "2027-01-01T12:00:");
}

TEST_F(AnalyticsTest, AnOnceOnlyAttributionEventIsSentOncePerInstall) {
  // False as the second argument means once per install, true means on each call. Only the
  // once-only kind is remembered as pushed.
  Analytics::AppsflyerFilter("first_open", false);
  Analytics::AppsflyerFilter("first_open", false);
  Analytics::AppsflyerFilter("each_time", true);
  Analytics::AppsflyerFilter("each_time", true);
  EXPECT_EQ(Events("first_open").size(), 1U);
  EXPECT_EQ(Events("each_time").size(), 2U);
  EXPECT_TRUE(Analytics::IS_Pushed("first_open"));
  EXPECT_FALSE(Analytics::IS_Pushed("each_time"));
}

using AnalyticsOffTest = ServicesFixture;

TEST_F(AnalyticsOffTest, NothingIsSentOrAccumulatedBeforeAnalyticsHasStarted) {
  // Written before `Start`, so the services come up with an analytics that never becomes ready.
  Write("services.yaml", "analytics: {readiness: never}");
  Start();
  Analytics::LogLevelStart(1);
  // Far above the minimum, so it would be reported if analytics ran; the zero cache below shows
  // that it isn't kept for later either.
  Analytics::SendEventThresholdInterstitial({.NetworkName = "net", .Revenue = 5});
  Run(1);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Analytics::GetRevenueCache(AdFormat::interstitial), 0);
}

}  // namespace
}  // namespace orvell
