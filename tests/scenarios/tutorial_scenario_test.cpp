#include <gtest/gtest.h>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

/// A new player's first start: the tutorial run, by finger.
class TutorialScenario : public ScenarioFixture {
 protected:
  bool TutorialDone() { return State()["profile"]["IsPlayTut"].get<bool>(); }

  /// The result taken, time runs; the next start shows the home screen, which takes a tap on play.
  void ExpectHomeNextTime() {
    Do("bot off");
    TakeResult();
    EXPECT_EQ(State()["timeScale"], 1);
    Quit();
    Launch({});
    ReachHome();
    EXPECT_TRUE(Tappable("Play"));
  }

  /// Whenever the run stands still under a message, there is something to tap.
  void ExpectNoDeadEnd() {
    if (State()["timeScale"] != 0 || !State()["buttons"].empty()) return;
    Do("wait 1.5");  // A screen that is still opening takes no tap yet.
    const Json state = State();
    if (state["timeScale"] != 0) return;
    EXPECT_FALSE(state["buttons"].empty()) << "time stands still with nothing to tap: " << state["screens"].dump();
  }
};

TEST_F(TutorialScenario, AFirstStartLeadsThroughTheBossToTheWinAndTheLastMessageAtHomeAndNeverStandsStill) {
  Launch({.seed = 2, .tutorial = true});
  Do("wait 0.5");
  EXPECT_FALSE(IsOpen("UiHome"));
  Do("bot drive");
  for (int second = 0; second < 300 && !IsOpen("UIPopupWin"); ++second) {
    Do("wait 1");
    ExpectNoDeadEnd();
  }
  ASSERT_TRUE(IsOpen("UIPopupWin")) << "the tutorial was not won";
  EXPECT_FALSE(TutorialDone()) << "the last message is still to come";
  Do("bot off");
  TakeResult();
  // The last message comes at home, and its tap ends the tutorial for good.
  Until("PopupTut", 5);
  Do("tap buttonOverlay");
  Do("wait 0.5");
  EXPECT_TRUE(TutorialDone());
  EXPECT_FALSE(IsOpen("PopupTut"));
  EXPECT_EQ(State()["timeScale"], 1);

  Quit();
  Launch({});
  Do("wait 0.5");
  EXPECT_FALSE(Tappable("TapToPlay")) << "the tutorial is never offered again";
}

TEST_F(TutorialScenario, ATutorialGivenUpAtOnceEndsForGoodAndTheNextStartOpensTheHomeScreen) {
  Launch({.tutorial = true});
  Do("wait 0.5");
  Do("tap TapToPlay");
  Do("wait 2.2");
  Do("tap buttonOverlay");  // The first two messages.
  Do("tap buttonOverlay");
  TapWhenShown("Pause", 0.3);
  TapWhenShown("GiveUp", 1);
  TapWhenShown("Quit", 1);
  Until("UIPopupLose", 3);
  EXPECT_TRUE(TutorialDone());
  ExpectHomeNextTime();
}

}  // namespace
}  // namespace orvell
