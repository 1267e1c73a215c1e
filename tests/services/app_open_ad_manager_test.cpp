/*
 * Drives the app-open adverts through a whole game: each test writes `services.yaml`, starts the
 * root with the manager's switch on or off, then runs frames and watches the card, the pause flag
 * and the count of load requests. A load and its showing need frames to pass, so every check
 * follows a `Run`, a `Leave` or a tap. The switch decides whether a loaded advert may show;
 * loading happens either way.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "services/app_open_ad_manager.h"
#include "services/standins/local_app_open.h"
#include "tests/services/services_fixture.h"

namespace orvell {
namespace {

class AppOpenTest : public ServicesFixture {
 protected:
  void StartWith(const std::string& services, bool switchedOn) {
    Write("services.yaml", services);
    Start({{"AppOpenAdManager", switchedOn ? "_defaultActiveAOA: true" : ""}});
  }

  static AppOpenAdManager& Manager() { return *SDKKVManager::Instance->Object().Get<AppOpenAdManager>(); }
  // Casting to a reference throws `std::bad_cast` when another service is installed, so a wrong
  // setup fails loudly.
  static LocalAppOpen& Service() { return dynamic_cast<LocalAppOpen&>(*PlatformServices::Current().appOpen); }

  /// The game goes to the background and comes back.
  void Leave() {
    Application::Pause();
    // Frames must pass on both sides of the resume, since the manager reacts to the return while
    // the engine runs.
    Run(0.5);
    Application::Resume();
    Run(0.1);
  }
};

TEST_F(AppOpenTest, SwitchedOffNoAdvertEverShowsButOneIsLoaded) {
  StartWith("", false);
  Run(2);
  Leave();
  EXPECT_EQ(AdvertCard::Current(), nullptr);
  EXPECT_TRUE(Manager().IsAdAvailable());
  EXPECT_EQ(Service().Requests(), 1);
}

TEST_F(AppOpenTest, TheFirstLoadedAdvertShowsOnceAndAnotherOnEachReturnToTheForeground) {
  StartWith("", true);
  Run(2);
  ASSERT_NE(AdvertCard::Current(), nullptr);
  EXPECT_TRUE(Manager().IsShowingAd());
  EXPECT_TRUE(Application::IsPaused());
  TapClose();
  EXPECT_FALSE(Manager().IsShowingAd());
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Manager().IsAdAvailable()) << "the shown advert is spent";
  Run(2);
  EXPECT_EQ(Service().Requests(), 2);
  EXPECT_EQ(AdvertCard::Current(), nullptr) << "a new load alone shows nothing";
  Leave();
  EXPECT_NE(AdvertCard::Current(), nullptr);
}

TEST_F(AppOpenTest, ComingBackFromARewardedAdvertShowsNone) {
  StartWith("", true);
  Run(2);
  // The start-up advert has to go first: it would otherwise still be the current card when the
  // rewarded one is asked for.
  TapClose();  // The first one.
  Run(2);
  ASSERT_TRUE(Manager().IsAdAvailable());
  ASSERT_EQ(Ads().ShowRewardedAdsStatus([] {}, "rewarded_video_Revive", true), AdStatus::ShowVideoReward);
  Run(4);
  TapClose();
  Run(1);
  EXPECT_EQ(AdvertCard::Current(), nullptr);
  EXPECT_TRUE(Manager().IsAdAvailable()) << "kept for the next return";
}

TEST_F(AppOpenTest, AnAdvertLoadedFiveHoursAgoIsNotShown) {
  StartWith("", false);
  Run(2);
  // Switched on only after the load, so the advert was not spent at start and is still there to
  // grow old.
  Manager()._defaultActiveAOA = true;
  engine->SetUtc(Time::Utc() + std::chrono::hours(5));
  Leave();
  EXPECT_EQ(AdvertCard::Current(), nullptr);
  EXPECT_FALSE(Manager().IsAdAvailable());
}

TEST_F(AppOpenTest, FailedTiersAreTriedInTurnAndTheNextRequestStartsAtTheFirst) {
  StartWith("adverts: {appOpen: {tiers: [noFill, noFill, fills]}}", false);
  Run(4);
  // Two tiers without fill and one that fills make 1 + 1 + 1 = 3 requests, and the index is back
  // at 1 after the success.
  EXPECT_EQ(Service().Requests(), 3);
  EXPECT_TRUE(Manager().IsAdAvailable());
  EXPECT_EQ(Manager().TierIndex(), 1);
}

TEST_F(AppOpenTest, AfterThreeFailedTiersNothingMoreIsAskedForUntilTheNextTrigger) {
  StartWith("adverts: {appOpen: {load: noFill}}", true);
  Run(10);
  EXPECT_EQ(Service().Requests(), 3);
  EXPECT_EQ(Manager().TierIndex(), 1);
  EXPECT_FALSE(Manager().IsAdAvailable());
}

TEST_F(AppOpenTest, AnAdvertThatFailsToPresentIsDroppedAndAnotherLoaded) {
  StartWith("adverts: {appOpen: {showFails: true}}", true);
  Run(2);
  EXPECT_EQ(AdvertCard::Current(), nullptr);
  EXPECT_FALSE(Application::IsPaused());
  Run(2);
  // The failed advert was request 1 and its replacement request 2; the replacement waits for a
  // return to the foreground.
  EXPECT_EQ(Service().Requests(), 2);
  EXPECT_TRUE(Manager().IsAdAvailable());
}

}  // namespace
}  // namespace orvell
