/*
 * Plays a campaign to its victory and follows the result from the run's state to the home screen,
 * the saved profile, the logged events and a second start. Each stage is compared with a snapshot
 * of the one before, so the order of the steps is part of the test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

using CampaignScenario = ScenarioFixture;

TEST_F(CampaignScenario, AWonCampaignUnlocksTheNextZoneAndKeepsTheRecordTheCoinsAndTheKillsAcrossARestart) {
  StartSeasonedCampaign(true);
  // The clock stops at the play time, but the win waits until the last wave is cleared; the 240 s
  // more are for that.
  Until("UIPopupWin", kCampaignSeconds + 240);
  const Json won = State();
  const Json& run = won["run"];
  EXPECT_EQ(run["time"], kCampaignSeconds) << "the clock stops at the play time";
  EXPECT_EQ(run["enemies"], 0) << "the last wave was cleared";
  EXPECT_GT(run["kills"].get<int>(), 0);
  EXPECT_GT(run["coins"].get<int>(), 0);
  const int coins = run["coins"];
  const int kills = run["kills"];

  TakeResult();
  const Json home = State();
  EXPECT_EQ(home["State"], "MainUi");
  const Json& profile = home["profile"];
  EXPECT_EQ(profile["maxMapUnlock"], 2);
  EXPECT_EQ(profile["currentMap"], 2) << "winning the highest zone selects the next";
  EXPECT_EQ(profile["dataZoneRecord"]["1"], kCampaignSeconds);
  EXPECT_EQ(profile["dataZoneRecord"]["2"], 0);
  // Equality needs a starting balance of 0 and the run's coins paid in exactly once.
  EXPECT_EQ(profile["currentCoin"], coins);
  EXPECT_EQ(profile["totalEnemyKill"], kills);
  const std::vector<Json>& texts = home["texts"].get_ref<const Json::array_t&>();
  EXPECT_NE(std::ranges::find(texts, Json("Zone 2")), texts.end());

  const std::vector<Json> starts = Events("level_start");
  const std::vector<Json> wins = Events("level_win");
  // Asserted, because the lines below index the first entry.
  ASSERT_EQ(starts.size(), 1U);
  ASSERT_EQ(wins.size(), 1U);
  EXPECT_EQ(starts[0]["parameters"]["level"], 1);
  EXPECT_EQ(wins[0]["parameters"]["level"], 1);
  EXPECT_EQ(wins[0]["parameters"]["time"], kCampaignSeconds);
  EXPECT_TRUE(Events("level_lose").empty());

  // A fresh game on the same data folder, as the next start of the program.
  Quit();
  // No profile is passed, so what appears now must come from the folder.
  Launch({});
  Do("wait 3");  // The splash; the consent was answered last time.
  const Json again = State();
  EXPECT_EQ(again["screens"], Json::array({"UiHome"}));
  EXPECT_EQ(again["profile"], profile);
  const std::vector<Json>& shown = again["texts"].get_ref<const Json::array_t&>();
  EXPECT_NE(std::ranges::find(shown, Json("Zone 2")), shown.end());
  EXPECT_NE(std::ranges::find(shown, Json(std::to_string(coins))), shown.end()) << "the coin balance";
  EXPECT_TRUE(Tappable("Play"));
}

}  // namespace
}  // namespace orvell
