/*
 * Tests the driver's own lines: what they report, what they refuse and what they leave behind in
 * the game. Lines meant to work go through Do, while Ask returns the answer so that a refusal can
 * be checked. The effect is then read from State, or from the game's own objects where the two
 * must agree.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/active_skill.h"
#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

using PlaytestDriver = ScenarioFixture;

// Launching plays no frame, so the maximum hit points still read 0; the short wait plays the first
// frames, which set them.
TEST_F(PlaytestDriver, ReportsTheStateBeforeTheFirstFrame) {
  Launch({});
  const Json state = State();
  EXPECT_EQ(state["State"], "MainUi");
  EXPECT_EQ(state["run"]["maxHp"], 0);
  Do("wait 0.1");
  EXPECT_GT(State()["run"]["maxHp"].get<float>(), 0);
}

TEST_F(PlaytestDriver, KeptToTheWallClockItPlaysNoFasterThanTheSoundDeviceHearsIt) {
  Launch({});
  KeepRealTime();
  // Started after the launch, so that loading does not count towards the half second.
  const auto start = std::chrono::steady_clock::now();
  Do("wait 0.5");
  // Only a lower bound, with 10 milliseconds of slack, so a slow machine cannot fail it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(490));
}

TEST_F(PlaytestDriver, DropsAHeldWeaponAndKeepsACrowdThatGathersAndHurtsOnlyWhenAskedTo) {
  Launch({});
  ReachHome();
  Do("tap Play");
  Until("UIInGame", 2);
  // With its only weapon gone the vehicle deals no damage, which the check after the wait relies
  // on.
  Do("drop Machine_Gun");
  EXPECT_FALSE(State()["run"]["skills"].contains("Machine_Gun"));
  EXPECT_FALSE(Ask("drop Machine_Gun")["ok"].get<bool>()) << "no longer held";
  EXPECT_FALSE(Ask("drop Revival")["ok"].get<bool>()) << "no weapon";
  // The word after the count is checked too: "harmful" is accepted below, "gentle" is not.
  EXPECT_FALSE(Ask("crowd 10 gentle")["ok"].get<bool>());

  Do("crowd 40");
  Do("wait 0.1");
  // Taken a tenth of a second in, before the crowd has had time to close in, as the distance to
  // compare with.
  const float spawned = State()["run"]["crowdDistance"].get<float>();
  Do("wait 3");
  Json run = State()["run"];
  EXPECT_EQ(run["damage"], 0) << "nothing fires";
  EXPECT_GT(run["crowdDistance"].get<float>(), 0);
  EXPECT_LT(run["crowdDistance"].get<float>(), spawned) << "the crowd has gathered round the vehicle";
  EXPECT_EQ(run["hp"], run["maxHp"]);
  EXPECT_GT(run["absorb"].get<float>(), 0);

  // The same count with the extra word: now the crowd costs hit points, where the plain one left
  // them full.
  Do("crowd 40 harmful");
  Do("wait 3");
  run = State()["run"];
  EXPECT_LT(run["hp"].get<float>(), run["maxHp"].get<float>());
}

TEST_F(PlaytestDriver, GrantsASkillNoFurtherThanAPlayerCouldTakeIt) {
  Launch({});
  ReachHome();
  Do("tap Play");
  Until("UIInGame", 2);
  const SkillController& skills = *SkillController::Instance;
  // The vehicle's own weapon, and a passive that is not yet held.
  for (const char* key : {"Machine_Gun", "Projectile_Number_Increase"}) {
    SCOPED_TRACE(key);
    // A skill not held reads as level 0. With a top level of 5, a weapon at 1 would take four
    // grants and an unheld passive five; the one after that must be refused.
    const int top = skills.TopLevel(key);
    while (State()["run"]["skills"].value(key, 0) < top) Do(fmt::format("grant {}", key));
    const Json refused = Ask(fmt::format("grant {}", key));
    EXPECT_FALSE(refused["ok"].get<bool>());
    // Matching the reason keeps a refusal for some other cause, such as an unknown name, from
    // passing.
    EXPECT_NE(refused["error"].get<std::string>().find("top level"), std::string::npos) << refused.dump();
    EXPECT_EQ(State()["run"]["skills"][key], top);
  }
  // The level is held in two places, under the skill's name and in the weapon object, and a grant
  // must raise both.
  const Handle<ActiveSkill>& weapon = *skills.activeSkillDict.Find(EActiveSkill::Machine_Gun);
  EXPECT_EQ(weapon->CurrentLevel(), skills.TopLevel("Machine_Gun")) << "the weapon itself agrees";
}

TEST_F(PlaytestDriver, TheBotHeldOnOneHeadingDrivesThatWayOnPastTheCardsThatItPicks) {
  Launch({});
  ReachHome();
  Do("tap Play");
  Until("UIInGame", 2);
  // A heading needs a number after it, and standing takes none.
  EXPECT_FALSE(Ask("bot heading")["ok"].get<bool>());
  EXPECT_FALSE(Ask("bot heading up")["ok"].get<bool>());
  EXPECT_FALSE(Ask("bot stand 90")["ok"].get<bool>());
  Do("bot heading 90");
  Do("wait 8");
  const Json before = State()["run"];
  // Without a level gained in the first wait, no card would have come up and the test would show
  // nothing about driving on past one.
  ASSERT_GT(before["level"].get<int>(), 1) << "a card was picked meanwhile";
  // Four seconds at about 4.5 units a second make 18, so the 12 asked for below leaves room for a
  // pause.
  Do("wait 4");
  const Json after = State()["run"];
  // Some 4.5 units a second, straight up.
  EXPECT_GT(after["y"].get<float>() - before["y"].get<float>(), 12);
  EXPECT_NEAR(after["x"].get<float>(), before["x"].get<float>(), 0.5F);
}

TEST_F(PlaytestDriver, TheMonkeyPlaysTheSameGameForTheSameSeedAndRefusesWhatIsNoCount) {
  const auto play = [this](int seed) {  // From a new player's start each time.
    // Both saves go, so that the second play cannot start from the progress of the first.
    std::filesystem::remove_all(folder / "saves.sqlite");
    std::filesystem::remove_all(folder / "saves.last-good.sqlite");
    Launch({});
    ReachHome();
    Do("monkey " + std::to_string(seed) + " 150");
    // Read before Quit, while there is still a game to report on.
    Json state = State();
    Quit();
    return Json{state["screens"], state["texts"], state["profile"], state["run"]};
  };
  const Json first = play(5);
  EXPECT_EQ(play(5), first);

  // Each play has quit its game, so the refusals need a new one.
  Launch({});
  // In turn: no count, a negative seed, a fractional count and a seed that is no number.
  for (const char* line : {"monkey 5", "monkey -1 10", "monkey 5 1.5", "monkey five 10"}) {
    EXPECT_FALSE(Ask(line)["ok"]) << line;
  }
}

}  // namespace
}  // namespace orvell
