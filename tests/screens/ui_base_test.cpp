/*
 * Tests the protocol by which a screen opens and closes: when its hooks run, when it is listed
 * among the open gameplay screens, and when time and the game's state stop and return. A probe
 * screen counts the hook calls, in one form that has no animator and one that animates. The
 * fixture starts a campaign, so that the screens have a running game to pause and the back key has
 * a run to act on.
 */
#include "screens/framework/ui_base.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "screens/run/ui_pause_in_game.h"
#include "tests/screens/screens_fixture.h"

namespace orvell {
namespace {

/// A screen that counts what the protocol calls.
class ProbeScreen : public UIBase {
 public:
  void InitUI() override { ++inits; }
  void ActionAfterShow() override { ++afterShow; }
  void AfterHideAction() override { ++afterHide; }
  int inits = 0;
  int afterShow = 0;
  int afterHide = 0;
};

// Makes the probe known by name, so that the content below can build it as a component.
const Registered<ProbeScreen> kProbeScreen;

// Both probes start inactive and stop time while shown. The animated one needs `realTime`, since
// an animator that followed the time scale would stand still at scale 0 and the screen could not
// finish opening.
constexpr std::string_view kProbes = R"(
ProbeBase:
  extends: FullScreen
  active: false
  ProbeScreen: {IsControllTimeScale: true, IsGameplayUI: true, IsActiveBackButton: true}
  children:
    Panel: {RectTransform: {}, CanvasGroup: {}}
    blockPanel: {extends: BlockPanel}
Probe: {extends: ProbeBase}
AnimatedProbe:
  extends: ProbeBase
  Animator: {realTime: true, states: {Open: screen_open, Normal: {}, Close: screen_close}}
  ProbeScreen: {UiAnim: .}
)";

class UIBaseTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens(std::string(kProbes));
    Game().StartGame(GameType::Campaign);
  }

  ProbeScreen& Make(std::string_view name) { return *Spawn(name).Get<ProbeScreen>(); }

  // Exactly one entry is asked for, so a screen listed twice fails just as a missing one does.
  static bool Listed(const UIBase& screen) {
    return std::ranges::count(Screens().currentGameUI, &screen, &Handle<UIBase>::Get) == 1;
  }
};

TEST_F(UIBaseTest, WithoutAnAnimatorAScreenOpensAndClosesBeforeShowAndHideReturn) {
  ProbeScreen& screen = Make("Probe");
  screen.Show();
  EXPECT_TRUE(screen.IsOpen());
  EXPECT_FALSE(screen.IsClosing());
  EXPECT_FALSE(screen.blockPanel->IsActive());
  EXPECT_EQ(screen.inits, 1);
  EXPECT_EQ(screen.afterShow, 1);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Game().State(), GameState::Pause);
  EXPECT_TRUE(Listed(screen));

  screen.Hide();
  EXPECT_FALSE(screen.Object().IsActive());
  EXPECT_EQ(screen.afterHide, 1);
  EXPECT_TRUE(Screens().currentGameUI.empty());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Game().State(), GameState::Gameplay);
}

TEST_F(UIBaseTest, AnAnimatedScreenOpensAndClosesInRealTimeWhileTimeStandsStill) {
  ProbeScreen& screen = Make("AnimatedProbe");
  screen.Show();
  // IsClosing is true during the opening as well, so it tells that an animation is running and not
  // which one.
  EXPECT_TRUE(screen.IsClosing());
  EXPECT_TRUE(screen.blockPanel->IsActive());
  EXPECT_EQ(screen.afterShow, 0);
  // The two checks bracket the opening: it still runs after 0.15 s and has ended after 0.25 s. The
  // close is bracketed below in the same way, between 0.2 s and 0.3 s.
  Run(0.15);
  EXPECT_TRUE(screen.IsClosing());
  Run(0.1);
  EXPECT_FALSE(screen.IsClosing());
  EXPECT_FALSE(screen.blockPanel->IsActive());
  EXPECT_EQ(screen.afterShow, 1);

  screen.Hide();
  EXPECT_TRUE(screen.blockPanel->IsActive());
  Run(0.2);
  EXPECT_TRUE(screen.Object().IsActive());
  // A closing screen stays listed and keeps time stopped until its animation has ended; only then
  // do its hook and the return of time follow.
  EXPECT_TRUE(Listed(screen));
  EXPECT_EQ(Time::Scale(), 0);
  Run(0.1);
  EXPECT_FALSE(screen.Object().IsActive());
  EXPECT_EQ(screen.afterHide, 1);
  EXPECT_TRUE(Screens().currentGameUI.empty());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UIBaseTest, TimeReturnsOnlyWhenTheLastPausingScreenHasClosed) {
  ProbeScreen& first = Make("AnimatedProbe");
  ProbeScreen& second = Make("AnimatedProbe");
  first.Show();
  second.Show();
  Run(0.3);
  first.Hide();
  Run(0.5);
  // The first screen is fully closed by now, but the second one still holds the pause.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Game().State(), GameState::Pause);
  second.Hide();
  Run(0.5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Game().State(), GameState::Gameplay);
}

TEST_F(UIBaseTest, ShowingAnOpenScreenAgainKeepsItsContentAndListsItOnce) {
  ProbeScreen& screen = Make("AnimatedProbe");
  screen.Show();
  // At 0.1 s the opening is still running, so the second Show comes in the middle of it and the
  // third after its end. Neither may run the hooks again.
  Run(0.1);
  screen.Show();
  Run(0.3);
  screen.Show();
  EXPECT_EQ(screen.inits, 1);
  EXPECT_EQ(screen.afterShow, 1);
  EXPECT_TRUE(Listed(screen));

  // Shown again while it closes: it stays open and listed, and its close no longer ends it.
  screen.Hide();
  Run(0.1);
  screen.Show();
  // Longer than a whole close, so a close that had survived the new Show would have ended the
  // screen by now.
  Run(0.5);
  EXPECT_TRUE(screen.IsOpen());
  EXPECT_EQ(screen.afterHide, 0);
  EXPECT_TRUE(Listed(screen));
  EXPECT_EQ(Time::Scale(), 0);
  screen.Hide();
  Run(0.3);
  EXPECT_FALSE(screen.Object().IsActive());
  EXPECT_TRUE(Screens().currentGameUI.empty());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UIBaseTest, HidingAScreenDuringItsOpeningSkipsTheEndOfTheOpening) {
  ProbeScreen& screen = Make("AnimatedProbe");
  screen.Show();
  Run(0.1);
  screen.Hide();
  // Long enough for both the rest of the opening and the close, so an opening hook that was merely
  // late would be counted here.
  Run(0.5);
  EXPECT_EQ(screen.afterShow, 0);
  EXPECT_EQ(screen.afterHide, 1);
  EXPECT_FALSE(screen.Object().IsActive());
}

TEST_F(UIBaseTest, TheBackKeyNeverClosesAnAnimatingScreenButClosesItOnceOpenWhileHeld) {
  ProbeScreen& screen = Make("AnimatedProbe");
  screen.Show();
  // This press falls within the opening and must have no effect; the next one comes once the
  // screen has settled.
  HoldBack(0.1);
  EXPECT_TRUE(screen.IsOpen());
  Run(0.3);
  HoldBack(0.1);
  EXPECT_FALSE(screen.IsOpen());

  // Held from before the opening to past its end, the key closes it once it has opened.
  screen.Show();
  // The hold outlasts the opening, which ends within 0.25 s, and so leaves time for the key to act
  // on the open screen.
  HoldBack(0.4);
  EXPECT_FALSE(screen.IsOpen());
}

TEST_F(UIBaseTest, TheBackKeyLeavesAScreenThatTheBackKeyMayNotClose) {
  ProbeScreen& screen = Make("AnimatedProbe");
  screen.IsActiveBackButton = false;
  screen.Show();
  Run(0.3);
  HoldBack(0.5);
  EXPECT_TRUE(screen.IsOpen());
}

TEST_F(UIBaseTest, TheBackKeyPausesOnlyACampaignOrEndlessRunWithNoGameplayScreenOpen) {
  UIPauseInGame& pause = *Screens().uIPauseInGame;
  Frames();
  Input::Current().SetBackHeld(true);
  Frames();
  Input::Current().SetBackHeld(false);
  EXPECT_TRUE(pause.IsOpen());
  Run(0.5);
  pause.Hide();
  Run(0.5);

  ProbeScreen& other = Make("AnimatedProbe");
  // With its own back button off, the screen cannot use up the key. The pause screen stays away
  // only because another gameplay screen is open.
  other.IsActiveBackButton = false;
  other.Show();
  Run(0.3);
  HoldBack(0.5);
  EXPECT_FALSE(pause.Object().IsActive());
  other.Hide();
  Run(0.5);

  // No screen is open now, so the kind of run is what keeps the pause screen away.
  Game().StartGame(GameType::Tutorial);
  HoldBack(0.5);
  EXPECT_FALSE(pause.Object().IsActive());
}

}  // namespace
}  // namespace orvell
