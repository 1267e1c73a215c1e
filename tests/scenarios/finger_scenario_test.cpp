#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

/// The joystick's resting place, and a drag away from it.
constexpr float kStickX = 270;
constexpr float kStickY = 760;

using FingerScenario = ScenarioFixture;

float Distance(const Playtest::Json& from, const Playtest::Json& to) {
  return std::hypot(to["x"].get<float>() - from["x"].get<float>(), to["y"].get<float>() - from["y"].get<float>());
}

TEST_F(FingerScenario, AFingerDownWhenTheSkillChoiceOpensPicksNoCardAndLeavesNoDriveBehind) {
  Launch({});
  ReachHome();
  Do("tap Play");
  // The finger takes the joystick before the run's first level-up opens the choice.
  Do(fmt::format("press {} {}", kStickX, kStickY));
  Do(fmt::format("move {} {}", kStickX, kStickY - 60));
  ASSERT_EQ(State()["State"], "Gameplay") << "the choice opened before the finger was down";
  Until("UISelectSkill", 30);
  Do("wait 0.3");  // It opens.

  // Still down, the finger slides onto a card and lifts there.
  const Json choice = State();
  const Json skills = choice["run"]["skills"];
  Json card;
  for (const Json& button : choice["buttons"]) {
    if (button["name"] == "Body") card = button;
  }
  ASSERT_FALSE(card.is_null()) << "no card takes a tap: " << choice.dump();
  const float cardX = card["x"].get<float>() + card["w"].get<float>() / 2;
  const float cardY = card["y"].get<float>() + card["h"].get<float>() / 2;
  Do(fmt::format("move {} {}", cardX, cardY));
  Do("release");
  Do("wait 1");
  const Json after = State();
  EXPECT_TRUE(IsOpen("UISelectSkill")) << "a release that pressed no card picked one";
  EXPECT_EQ(after["run"]["skills"], skills);

  // A real tap picks; once the choice has closed, the vehicle stays where it is until it is steered again.
  Do(fmt::format("tap {} {}", cardX, cardY));
  Do("wait 0.5");
  ASSERT_FALSE(IsOpen("UISelectSkill"));
  ASSERT_EQ(State()["State"], "Gameplay");
  EXPECT_NE(State()["run"]["skills"], skills);
  const Json rest = State()["run"];
  Do("wait 1");
  const Json still = State()["run"];
  EXPECT_LT(Distance(rest, still), 0.05F) << "the vehicle drove on by itself";

  Do(fmt::format("press {} {}", kStickX, kStickY));
  Do(fmt::format("move {} {}", kStickX + 60, kStickY));
  Do("wait 1");
  const Json steered = State()["run"];
  Do("release");
  EXPECT_GT(steered["x"].get<float>() - still["x"].get<float>(), 0.5F) << "the next touch did not steer to the right";
}

}  // namespace
}  // namespace orvell
