#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

/// A popup that opens under a finger that holds the joystick.
class FingerScenario : public ScenarioFixture {
 protected:
  /// The joystick's resting place, and how far the finger drags from it.
  static constexpr float kStickX = 270;
  static constexpr float kStickY = 760;
  static constexpr float kDrag = 60;

  /// Drags the finger, down or not yet, to that angle around the joystick's place.
  void Steer(double radians) {
    if (!down) Do(fmt::format("press {} {}", kStickX, kStickY));
    down = true;
    Do(fmt::format("move {} {}", kStickX + kDrag * std::cos(radians), kStickY - kDrag * std::sin(radians)));
  }

  /// Slides the held finger onto that button of the popup and lifts it there, which must not count as its tap.
  void LiftOn(std::string_view name) {
    const Json button = Button(name);
    ASSERT_FALSE(button.is_null()) << name << " takes no tap";
    Do(fmt::format("move {} {}", button["x"].get<float>() + button["w"].get<float>() / 2,
                   button["y"].get<float>() + button["h"].get<float>() / 2));
    Do("release");
    down = false;
  }

  /// Once the popup has closed, the vehicle stays where it is untouched, and the next touch steers it.
  void ExpectStillThenSteered() {
    ASSERT_EQ(State()["State"], "Gameplay");
    const Json rest = State()["run"];
    Do("wait 1");
    const Json still = State()["run"];
    EXPECT_LT(Distance(rest, still), 0.05F) << "the vehicle drove on by itself";
    Steer(0);  // To the right.
    Do("wait 1");
    const Json steered = State()["run"];
    // Another chest that opened meanwhile stopped the drive; the caller checks it with the finger still down.
    if (IsOpen("UIPopupOpenChest")) return;
    Do("release");
    down = false;
    EXPECT_GT(steered["x"].get<float>() - still["x"].get<float>(), 0.5F) << "the next touch did not steer";
  }

  static float Distance(const Json& from, const Json& to) {
    return std::hypot(to["x"].get<float>() - from["x"].get<float>(), to["y"].get<float>() - from["y"].get<float>());
  }

  bool down = false;
};

TEST_F(FingerScenario, AFingerDownWhenTheSkillChoiceOpensPicksNoCardAndLeavesNoDriveBehind) {
  Launch({});
  ReachHome();
  Do("tap Play");
  // The finger takes the joystick before the run's first level-up opens the choice.
  Steer(std::numbers::pi / 2);
  ASSERT_EQ(State()["State"], "Gameplay") << "the choice opened before the finger was down";
  Until("UISelectSkill", 30);
  Do("wait 0.3");  // It opens.

  const Json skills = State()["run"]["skills"];
  const Json card = Button("Body");
  LiftOn("Body");
  Do("wait 1");
  EXPECT_TRUE(IsOpen("UISelectSkill")) << "a release that pressed no card picked one";
  EXPECT_EQ(State()["run"]["skills"], skills);

  Do(fmt::format("tap {} {}", card["x"].get<float>() + card["w"].get<float>() / 2,
                 card["y"].get<float>() + card["h"].get<float>() / 2));
  Do("wait 0.5");
  ASSERT_FALSE(IsOpen("UISelectSkill"));
  EXPECT_NE(State()["run"]["skills"], skills) << "a real tap picks";
  ExpectStillThenSteered();
}

TEST_F(FingerScenario, AFingerDownWhenABossChestOpensOpensNothingAndLeavesNoDriveBehind) {
  // Bosses that fall one by one to the weapons, not all at once to the kill zone, so that their chests come apart.
  StartSeasonedCampaign(false);
  // The bot plays up to the last wave; then the finger circles on the joystick while its bosses fall. Experience is
  // locked meanwhile, so that no level-up comes between the chest and the checks after it.
  for (int waited = 0; State()["run"]["time"] < kCampaignSeconds && waited <= kCampaignSeconds; ++waited) {
    Do("wait 1");
  }
  Do("bot off");
  TapWhenShown("LockExp", 2);
  double angle = 0;
  for (double waited = 0; waited < 240 && !IsOpen("UIPopupOpenChest"); waited += 0.1) {
    if (IsOpen("UISelectSkill")) {
      if (down) Do("release");
      down = false;
      TapWhenShown("Body", 1);
    } else if (State()["State"] == "Gameplay") {
      Steer(angle += 0.1);
    }
    Do("wait 0.1");
  }
  ASSERT_TRUE(IsOpen("UIPopupOpenChest"));
  // The last wave has more than one boss: a chest that opens under the finger that steers after the one before is
  // checked the same way.
  for (int chest = 0; chest < 3 && IsOpen("UIPopupOpenChest"); ++chest) {
    ASSERT_TRUE(down) << "the chest opened while no finger was down";
    Do("wait 0.3");  // It opens.

    LiftOn("Open");
    Do("wait 1");
    EXPECT_TRUE(Tappable("Open")) << "a release that pressed nothing opened the chest";
    EXPECT_FALSE(Tappable("Close"));

    Do("tap Open");
    TapWhenShown("Close", 10);
    Do("wait 0.5");
    ASSERT_FALSE(IsOpen("UIPopupOpenChest"));
    ExpectStillThenSteered();
  }
}

}  // namespace
}  // namespace orvell
