/*
 * Plays rewarded, interstitial and banner adverts through the mediation as a player would meet
 * them: ask, watch, tap close, then look at the callbacks, the pause and the recorded events. A
 * request returns its status at once, while the reward or continuation normally comes only after
 * the close, so the tests run frames before counting. The last group skips the screen and raises
 * impression events directly, to compare what is reported and what is added to the stored revenue.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "foundation/constant.h"
#include "services/attribution_service.h"
#include "services/is_mediation_controller.h"
#include "services/standins/advert_card.h"
#include "tests/services/services_fixture.h"

namespace orvell {
namespace {

/// Adverts of each kind ready a second after the mediation has started.
class AdvertTest : public ServicesFixture {
 protected:
  // Half a second more than the load needs, so adverts that fill are ready when this returns. A
  // second call restarts the game but leaves the two counters alone.
  void StartWith(const std::string& adverts) {
    Write("services.yaml", adverts);
    Start();
    Run(1.5);
  }

  AdStatus Rewarded() {
    // The callback captures the fixture and may run many frames later, so the counters are members
    // and not locals of a test.
    return Ads().ShowRewardedAdsStatus([this] { ++rewards; }, "rewarded_video_Revive", true);
  }
  AdStatus Interstitial() {
    return Ads().ShowInterAdsStatus([this] { ++continued; }, "Interstitial_show", true);
  }

  /// Shows a rewarded advert, keeps it up for `seconds` of real time, and closes it.
  void WatchRewarded(double seconds) {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(Rewarded(), AdStatus::ShowVideoReward);
    Run(seconds);
    TapClose();
  }

  int rewards = 0;
  int continued = 0;
};

TEST_F(AdvertTest, ARewardedAdvertWatchedToItsEndRewardsOnceWhileTheGameStandsStillUntilItCloses) {
  StartWith("");
  ASSERT_EQ(Rewarded(), AdStatus::ShowVideoReward);
  EXPECT_TRUE(Ads().IsShowingAdReward);
  EXPECT_TRUE(Application::IsPaused());
  ASSERT_NE(AdvertCard::Current(), nullptr);
  // Taken after the advert has paused the game, so any later difference would be game time that
  // leaked through the pause.
  const double gameTime = Time::Now();
  Run(3.5);
  EXPECT_TRUE(AdvertCard::Current()->IsFinished()) << "it counts in real time";
  EXPECT_EQ(Time::Now(), gameTime) << "while the game's time stands still";
  EXPECT_EQ(rewards, 0) << "the reward waits for the close";
  TapClose();
  EXPECT_FALSE(Application::IsPaused());
  Run(0.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Ads().IsShowingAdReward);
  EXPECT_EQ(AdvertCard::Current(), nullptr);
  // Runs on well past the close to catch a second grant from a late check.
  Run(20);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Mediation().Impressions(), 1);
}

TEST_F(AdvertTest, ARewardedAdvertClosedBeforeItsEndGivesNothing) {
  StartWith("");
  WatchRewarded(1.5);
  Run(20);  // Past every test of the reward check.
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(Ads().IsShowingAdReward);
  EXPECT_FALSE(Application::IsPaused());
}

TEST_F(AdvertTest, ARewardReportedAfterTheCloseIsGrantedWithinTheWaitAndNotWhenItNeverComes) {
  struct Case {
    const char* delay;
    double open;
    int rewards;
  };
  // A delay of -1 means the report never comes. With 5 s on screen, a report after 3 s is still
  // granted, while one after 16 s is too late and -1 gives nothing. After 28.5 s on screen even -1
  // gives 1, because an advert that stays up long enough counts as watched without a report.
  for (const Case& c : {Case{"3", 5, 1}, Case{"16", 5, 0}, Case{"-1", 5, 0}, Case{"-1", 28.5, 1}}) {
    SCOPED_TRACE(std::string("reported after ") + c.delay + " s, up for " + std::to_string(c.open) + " s");
    StartWith(std::string("adverts: {rewarded: {rewardReportDelay: ") + c.delay + "}}");
    // The counter carries over from the previous case, as the fixture is built once for the whole
    // loop.
    rewards = 0;
    WatchRewarded(c.open);
    // Long enough for the wait after the close to end, so a 0 means refused and not merely
    // pending.
    Run(20);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_FALSE(Ads().IsShowingAdReward);
  }
}

TEST_F(AdvertTest, NoRewardedAdvertRewardsWhenTheRemoteWaitIsZero) {
  Write("remote_config.json", R"({"time_wait_ads": "0"})");
  StartWith("");
  // The remote value is read only once analytics has started and the fetch is in; before that the
  // default wait would apply and the advert would be rewarded.
  RunUntilAnalyticsStarts();
  // Four seconds is past the advert's end, so the missing reward comes from the wait of 0 and not
  // from an early close.
  WatchRewarded(4);
  Run(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(Ads().IsShowingAdReward);
}

TEST_F(AdvertTest, OfflineNothingShowsNothingIsKeptAndTheMediationStartsOnceTheDeviceIsOnline) {
  StartWith("network: {offline: true}");
  EXPECT_EQ(Rewarded(), AdStatus::NoInternet);
  EXPECT_EQ(Interstitial(), AdStatus::NoInternet);
  Run(10);
  EXPECT_FALSE(Mediation().IsInitialised());
  // Nothing is called after this: the start of the mediation has to notice the connection by
  // itself within the next 3 s.
  Device::SetReachable(true);
  Run(3);
  EXPECT_TRUE(Mediation().IsInitialised());
  // Both refused requests were dropped, so coming online must not replay their callbacks.
  EXPECT_EQ(rewards + continued, 0);
  EXPECT_EQ(AdvertCard::Current(), nullptr);
}

TEST_F(AdvertTest, TheMediationStartsWithTheStoredConsentAndTheAttributionIdAsItsUser) {
  for (const bool consent : {false, true}) {
    Write("services.yaml", "");
    // The root is held back because it reads the consent when it starts the mediation, while
    // storing the consent needs a running engine.
    Start({}, false);
    Application::Encrypted().SetBool(Constant::CONSENT_SETUP, consent);
    SpawnRoot();
    Run(1);
    EXPECT_TRUE(Mediation().IsInitialised());
    EXPECT_EQ(Mediation().Consent(), consent);
    EXPECT_EQ(Mediation().UserId(), PlatformServices::Current().attribution->AttributionId());
    EXPECT_FALSE(Mediation().UserId().empty());
  }
}

TEST_F(AdvertTest, WithoutAnAdvertToShowARequestSaysSoAndRunsNothing) {
  for (const char* load : {"noFill", "never"}) {
    SCOPED_TRACE(load);
    StartWith(std::string("adverts: {rewarded: {load: ") + load + "}, interstitial: {load: " + load + "}}");
    // Waits far beyond a normal load, so `NoVideo` cannot just mean that it was asked too early.
    Run(30);
    EXPECT_EQ(Rewarded(), AdStatus::NoVideo);
    EXPECT_EQ(Interstitial(), AdStatus::NoVideo);
    Run(20);
    EXPECT_EQ(rewards + continued, 0);
    EXPECT_FALSE(Ads().IsShowingAdReward || Ads().IsShowingAdInter);
    EXPECT_EQ(AdvertCard::Current(), nullptr);
  }
}

TEST_F(AdvertTest, AnAdvertThatFailsToShowSettlesWithoutRewardOrContinuation) {
  StartWith("adverts: {rewarded: {showFails: true}, interstitial: {showFails: true}}");
  // The request is accepted before the failure is known, so the status still says that it shows;
  // the failure arrives in the frames that follow.
  EXPECT_EQ(Rewarded(), AdStatus::ShowVideoReward);
  EXPECT_EQ(Interstitial(), AdStatus::ShowInterstitial);
  Run(0.1);
  EXPECT_FALSE(Ads().IsShowingAdReward);
  EXPECT_FALSE(Ads().IsShowingAdInter);
  // Outlasts the waits for a reward, in which a leftover check could still grant one.
  Run(30);
  EXPECT_EQ(rewards + continued, 0);
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_EQ(Mediation().Impressions(), 0);
  // The wait that counts an advert on screen as watched ends with the failure.
  EXPECT_EQ(dynamic_cast<const ISMediationController&>(*Ads().Ads).ShowResult(), ShowAdsResult::Failed);
}

TEST_F(AdvertTest, AnInterstitialContinuesWhenItClosesAndTheNextOneLoads) {
  StartWith("");
  // Needed for the two event counts at the end, since nothing is logged while analytics is off.
  RunUntilAnalyticsStarts();
  ASSERT_EQ(Interstitial(), AdStatus::ShowInterstitial);
  EXPECT_TRUE(Ads().IsShowingAdInter);
  EXPECT_TRUE(Application::IsPaused());
  Run(1);
  EXPECT_EQ(continued, 0);
  TapClose();
  // No extra frames are run here: the continuation has happened by the end of the tap.
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Ads().IsShowingAdInter);
  EXPECT_FALSE(Application::IsPaused());
  // A shown interstitial is spent, and its successor needs about a second to load, so it is
  // missing now and ready 1.5 s later.
  EXPECT_FALSE(Mediation().IsInterstitialReady());
  Run(1.5);
  EXPECT_TRUE(Mediation().IsInterstitialReady());
  EXPECT_EQ(Events("ad_impression_lumtic").size(), 1U);
  EXPECT_EQ(Events("event_interstitial_ad_impression").size(), 1U);
}

TEST_F(AdvertTest, TheTestSwitchRunsTheActionBeforeTheRequestReturnsAndShowsNothing) {
  Write("services.yaml", "");
  // Started by hand, because `StartWith` cannot pass component fields.
  Start({{"SDKKVManager", "IsTestNoAds: true"}});
  Run(1.5);
  EXPECT_EQ(Rewarded(), AdStatus::ShowVideoReward);
  // Counted with no frame in between, which proves that the action ran inside the request.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Interstitial(), AdStatus::ShowInterstitial);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(AdvertCard::Current(), nullptr);
  EXPECT_FALSE(Application::IsPaused());
}

TEST_F(AdvertTest, TheBannerShowsInTheBottomStripOnceLoadedAndCountsOneImpressionPerLoad) {
  StartWith("adverts: {banner: {loadSeconds: 2}}");
  Ads().ShowBanner();
  Run(0.5);
  EXPECT_FALSE(Mediation().IsBannerOnScreen()) << "not loaded yet";
  Run(2);
  ASSERT_TRUE(Mediation().IsBannerOnScreen());
  const Bounds strip = AdvertBanner::Current()->Object().Find("Strip")->Get<ui::RectTransform>()->CanvasBounds();
  // The canvas is 540 by 960 with y growing downwards, so the strip spans its full width and ends
  // at the bottom edge, 960.
  EXPECT_NEAR(strip.min.y, 960 - AdvertBanner::kHeight, 0.01);
  EXPECT_NEAR(strip.max.y, 960, 0.01);
  EXPECT_NEAR(strip.Size().x, 540, 0.01);
  Ads().HideBanner();
  Run(0.1);
  EXPECT_FALSE(Mediation().IsBannerOnScreen());
  Ads().ShowBanner();
  Run(0.1);
  EXPECT_TRUE(Mediation().IsBannerOnScreen());
  // Hiding and showing again reuses the loaded banner, so the count stays at 1.
  EXPECT_EQ(Mediation().Impressions(), 1);
  EXPECT_FALSE(Application::IsPaused()) << "a banner stops nothing";
}

TEST_F(AdvertTest, ABannerThatFailsToLoadIsAskedForAgainEverySecond) {
  StartWith("adverts: {banner: {load: noFill, loadSeconds: 0.5}}");
  testing::internal::CaptureStderr();
  Ads().ShowBanner();
  Run(6);
  const std::string log = testing::internal::GetCapturedStderr();
  int failures = 0;
  // The search resumes one character after each match, so every logged failure is counted once.
  for (std::size_t at = log.find("the banner did not load"); at != std::string::npos;
       at = log.find("the banner did not load", at + 1)) {
    ++failures;
  }
  EXPECT_EQ(failures, 4);  // One each 1.5 s: the load's half second and the wait's second.
  EXPECT_FALSE(Mediation().IsBannerOnScreen());
}

/// Impressions as the mediation reports them, by their ad unit.
class ImpressionTest : public AdvertTest {
 protected:
  void SetUp() override {
    // The base must run first: it creates the data folder that `StartWith` writes into.
    AdvertTest::SetUp();
    StartWith("");
    RunUntilAnalyticsStarts();
  }

  // Every text differs from the others, so a reported value tells which field it was copied from.
  // Passing `std::nullopt` gives an impression without revenue.
  static AdImpression Of(const std::string& adUnit, std::optional<double> revenue = 0.4) {
    return {.auctionId = "a1",
            .adUnit = adUnit,
            .country = "FR",
            .placement = "p",
            .adNetwork = "net",
            .instanceName = "inst",
            .revenue = revenue};
  }
  // Reads 0 while nothing has been stored yet, which is how the tests tell that an impression
  // added nothing.
  static float Accumulated() { return Application::Plain().GetFloat("revenueAdinterstitial", 0); }
};

TEST_F(ImpressionTest, OnlyInterstitialImpressionsReachTheRevenueThreshold) {
  for (const char* unit : {"banner", "rewarded_video"}) Mediation().events.impressionSuccess(Of(unit));
  EXPECT_EQ(Events("ad_impression_lumtic").size(), 2U);
  EXPECT_EQ(Accumulated(), 0);
  Mediation().events.impressionSuccess(Of("interstitial"));
  EXPECT_EQ(Events("ad_impression_lumtic").size(), 3U);
  // The sum is kept as a float, which cannot hold 0.4 exactly, hence the tolerance.
  EXPECT_NEAR(Accumulated(), 0.4, 1e-6);
  const nlohmann::json report = Events("ad_impression_lumtic").back()["parameters"];
  EXPECT_EQ(report["ad_source"], "net");
  // Here the unit name is the auction id and the format is the ad unit; the other event fills the
  // same keys from different fields.
  EXPECT_EQ(report["ad_unit_name"], "a1");
  EXPECT_EQ(report["ad_format"], "interstitial");
  EXPECT_EQ(report["country_code"], "FR");
  EXPECT_EQ(report["currency"], "USD");
}

TEST_F(ImpressionTest, AnImpressionWithoutNetworkOrRevenueIsOnlyLogged) {
  AdImpression noNetwork = Of("interstitial");
  noNetwork.adNetwork.clear();
  Mediation().events.impressionSuccess(noNetwork);
  Mediation().events.impressionSuccess(Of("interstitial", std::nullopt));
  // The second kind of event has to drop a missing revenue as well, so both paths are tried.
  Mediation().events.impressionDataReady(Of("interstitial", std::nullopt));
  EXPECT_TRUE(Events("ad_impression_lumtic").empty());
  EXPECT_EQ(Accumulated(), 0);
}

TEST_F(ImpressionTest, ImpressionDataReadyReportsWithItsOwnFieldsAndNeverAccumulates) {
  Mediation().events.impressionDataReady(Of("interstitial"));
  const std::vector<nlohmann::json> reports = Events("ad_impression_lumtic");
  ASSERT_EQ(reports.size(), 1U);
  // Source, unit name and format now come from the instance name, the ad unit and the ad network,
  // so "net" moves from the source to the format.
  EXPECT_EQ(reports[0]["parameters"]["ad_source"], "inst");
  EXPECT_EQ(reports[0]["parameters"]["ad_unit_name"], "interstitial");
  EXPECT_EQ(reports[0]["parameters"]["ad_format"], "net");
  EXPECT_EQ(Accumulated(), 0);
}

}  // namespace
}  // namespace orvell
