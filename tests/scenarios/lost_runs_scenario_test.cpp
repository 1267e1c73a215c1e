/*
 * Plays two runs to the lose screen, a campaign run destroyed after its revival and an endless run
 * given up, and follows their figures home. Each test reads the run's state while the lose screen
 * is open, takes the result, and then compares the saved profile and the reported events with
 * those figures.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

using LostRunScenario = ScenarioFixture;

TEST_F(LostRunScenario, ARunIsRevivedOnceByTheRewardedAdvertAndThenLost) {
  // The fragile vehicle is destroyed soon, and the developer tools bring the LockExp button tapped
  // below.
  Launch({.developer = true, .fragile = true});
  ReachHome();
  Do("tap Play");
  // No level-up, so that no revival comes with a skill: the advert's is the only one.
  TapWhenShown("LockExp", 2);
  Do("bot drive");
  Until("UIDie", ScenarioFixture::kCampaignSeconds);
  // Kept beyond the checks here: its time is compared with that of the final loss.
  const Json dead = State();
  EXPECT_EQ(dead["State"], "Pause");
  EXPECT_EQ(dead["timeScale"], 0);
  EXPECT_EQ(dead["run"]["hp"], 0);

  TapWhenShown("Advert", 1);
  WatchAdvert();
  Do("wait 0.5");
  const Json revived = State();
  EXPECT_EQ(revived["screens"], Json::array({"UIInGame"}));
  EXPECT_EQ(revived["State"], "Gameplay");
  EXPECT_EQ(revived["timeScale"], 1);
  EXPECT_FLOAT_EQ(revived["run"]["hp"].get<float>(), revived["run"]["maxHp"].get<float>() / 2)
      << "a revive brings back half the hit points";

  // The advert revive was the run's only one: the next destruction ends it.
  EXPECT_EQ(UntilOneOf({"UIDie", "UIPopupLose"}, 120), "UIPopupLose");
  // Must be read before TakeResult leaves the run for the home screen.
  const Json lost = State();
  const int coins = lost["run"]["coins"];
  const int kills = lost["run"]["kills"];
  const int seconds = lost["run"]["time"];
  // The clock goes on from the first destruction instead of starting again at the revival.
  EXPECT_GT(seconds, dead["run"]["time"].get<int>());
  TakeResult();

  const Json home = State();
  EXPECT_EQ(home["State"], "MainUi");
  const Json& profile = home["profile"];
  // The balance equals the run's coins with nothing added, as this player had none before.
  EXPECT_EQ(profile["currentCoin"], coins);
  EXPECT_EQ(profile["totalEnemyKill"], kills);
  EXPECT_EQ(profile["maxMapUnlock"], 1) << "a loss unlocks nothing";
  EXPECT_EQ(profile["dataZoneRecord"]["1"], seconds) << "the longer run is the zone's record";
  const std::vector<Json> losses = Events("level_lose");
  // Exactly one loss means that the destruction which was revived reported none. The assertion
  // also stops the test before an empty list is indexed.
  ASSERT_EQ(losses.size(), 1U);
  EXPECT_EQ(losses[0]["parameters"]["level"], 1);
  EXPECT_EQ(losses[0]["parameters"]["time"], seconds);
  EXPECT_TRUE(Events("level_win").empty());
}

TEST_F(LostRunScenario, AnEndlessRunGivenUpFromThePauseScreenEndsOnTheLoseScreenAndKeepsItsRecords) {
  Launch({});
  ReachHome();
  Do("tap Endless");
  Until("UIPopupEndless", 1);
  TapWhenShown("PlayAds", 1);  // No key yet: an advert lets the player in.
  WatchAdvert();
  Until("UIInGame", 1);
  Do("bot drive");
  Do("wait 20");
  // The bot has no further part; from here the test itself taps its way out of the run.
  Do("bot off");
  TapWhenShown("Pause", 5);
  Until("UIPauseInGame", 1);
  const Json paused = State();
  EXPECT_EQ(paused["State"], "Pause");
  EXPECT_EQ(paused["timeScale"], 0);
  TapWhenShown("GiveUp", 1);
  TapWhenShown("Quit", 1);
  Until("UIPopupLose", 1);
  const Json lost = State();
  EXPECT_EQ(lost["run"]["type"], "Endless");
  const int kills = lost["run"]["kills"];
  const int seconds = lost["run"]["time"];
  // Twenty seconds were waited for, and the time is taken as a whole number, so 19.9 would read as
  // 19.
  EXPECT_GE(seconds, 19);
  TakeResult();

  const Json home = State();
  const Json& profile = home["profile"];
  EXPECT_EQ(profile["endlessRecordTime"], seconds);
  EXPECT_EQ(profile["endlessRecordKill"], kills);
  // Entering by advert leaves no key behind to be used for another run.
  EXPECT_EQ(profile["endlesskey"], 0);
  EXPECT_EQ(profile["dataZoneRecord"]["1"], 0) << "an endless run keeps no zone's record";
  const std::vector<Json> starts = Events("level_start");
  const std::vector<Json> losses = Events("level_lose");
  // Both lists need their one entry before the first elements are read below.
  ASSERT_EQ(starts.size(), 1U);
  ASSERT_EQ(losses.size(), 1U);
  EXPECT_EQ(starts[0]["parameters"]["level"], 0) << "an endless run reports zone 0";
  EXPECT_EQ(losses[0]["parameters"]["level"], 0);
  EXPECT_EQ(losses[0]["parameters"]["time"], seconds);
}

}  // namespace
}  // namespace orvell
