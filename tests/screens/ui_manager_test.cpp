/*
 * Drives the screen manager inside a running campaign: a test calls a manager method, lets time
 * pass with `Run`, `Frames` or `engine->Frame`, then reads which objects are active, their alpha
 * or the time scale. `SetUp` loads the screens together with the extra coin template and starts
 * the run, so a test begins in gameplay with the in-game screen available. Openings, closings and
 * fades take time, which is why a wait stands between most calls and their checks. `CountedCoin`
 * lets the reward effect be measured by pool spawns instead of by pixels.
 */
#include "screens/framework/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/pooling/pooling_object.h"
#include "screens/framework/popup_tut.h"
#include "screens/framework/ui_text_popup.h"
#include "screens/run/ui_in_game.h"
#include "screens/run/ui_pause_in_game.h"
#include "screens/run/ui_popup_win.h"
#include "tests/screens/screens_fixture.h"

namespace orvell {
namespace {

/// A flying coin that counts how often the pool hands it out.
class CountedCoin : public PoolingObject {
 public:
  void OnSpawn() override { ++spawned; }
  // Static, so one number covers the whole pool and outlives a test; a test must set it to zero
  // before it counts.
  static inline int spawned = 0;
};

const Registered<CountedCoin> kCountedCoin;

// The root name is the key that `FindTemplate` is given later, and the first component is the
// counting type registered above, so the names must stay in step.
constexpr std::string_view kCoin = R"(
CountedFlyingCoin:
  CountedCoin: {poolingKey: test_counted_coin}
  RectTransform: {size: [40, 40]}
  Image: {sprite: ui/icons/coin, raycastTarget: false}
)";

class UIManagerTest : public ScreensFixture {
 protected:
  // The order matters: the base fixture first, then the screens with the coin template, and only
  // then the run that uses them.
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens(std::string(kCoin));
    Game().StartGame(GameType::Campaign);
  }

  static bool Showing(const UITextPopup& toast) { return toast.text->Object().IsActive(); }
};

TEST_F(UIManagerTest, OpeningAScreenThatIsNotMadeYetDoesNothing) {
  UIManager& screens = Screens();
  // Calls the openers through member pointers one after another; the checks after the loop then
  // cover them together: nothing is listed as open and time was not stopped.
  for (void (UIManager::*open)() :
       {&UIManager::OpenHomeSetting, &UIManager::OpenSelectCarPopup, &UIManager::OpenPopupEndless,
        &UIManager::OpenPopupMoreGames, &UIManager::OpenPopupShop, &UIManager::OpenPopupLuckyWheel,
        &UIManager::OpenPopupDailyLogin, &UIManager::OpenPopUpRate}) {
    (screens.*open)();
  }
  Run(0.5);
  EXPECT_TRUE(screens.currentGameUI.empty());
  EXPECT_EQ(Time::Scale(), 1);
  screens.ReturnHome();
  EXPECT_FALSE(screens.uIInGame->Object().IsActive());
}

TEST_F(UIManagerTest, EachAdvertToastHasItsIdAndAnyOtherIdShowsNone) {
  // Id 1 selects the no-adverts toast and id 0 the no-internet toast; 2 and -1 stand for ids on
  // either side of that range.
  const struct {
    int id;
    bool noAds;
    bool noInternet;
  } cases[] = {{1, true, false}, {0, false, true}, {2, false, false}, {-1, false, false}};
  for (const auto& each : cases) {
    // Outlasts the toast of the case before, which is gone within 1.7 seconds; without the wait it
    // would still be showing and spoil the next check.
    Run(2);
    Screens().ShowTextAds(each.id);
    EXPECT_EQ(Showing(*Screens().textNoAds), each.noAds) << each.id;
    EXPECT_EQ(Showing(*Screens().textNoInternet), each.noInternet) << each.id;
  }
}

TEST_F(UIManagerTest, AToastFadesInStaysAndGoes) {
  UITextPopup& toast = *Screens().textNotEnoughtCoin;
  Screens().ShowTextNotEnoughCoin();
  Run(0.1);
  EXPECT_GT(toast.text->color.a, 0.9F);
  // The background has a lower bound of its own, as it need not become as opaque as the text.
  EXPECT_GT(toast.bg->color.a, 0.45F);
  // 0.1 + 1.4 = 1.5 seconds after the call the toast still stands; 0.2 later, at 1.7, text and
  // background are both inactive.
  Run(1.4);
  EXPECT_TRUE(Showing(toast));
  Run(0.2);
  EXPECT_FALSE(Showing(toast));
  EXPECT_FALSE(toast.bg->Object().IsActive());
}

TEST_F(UIManagerTest, TheRatingPromptIsAllowedEveryFiveMinutesUntilThePlayerHasRated) {
  // 299 seconds fall just short of five minutes, and the next 2 bring the total to 301, just past
  // it.
  Run(299, 10);
  EXPECT_FALSE(Screens().CanShowRate());
  Run(2, 10);
  EXPECT_TRUE(Screens().CanShowRate());
  Player::Instance->playerData.rated = true;
  Run(300, 10);
  EXPECT_FALSE(Screens().CanShowRate());
  Player::Instance->playerData.rated = false;
  Run(300, 10);
  EXPECT_FALSE(Screens().CanShowRate());  // Rated once, the timer is not armed again.
}

TEST_F(UIManagerTest, TheCoinRewardFliesThirtyCoinsTheFirstAfterTwoHundredthsOfASecond) {
  UIManager& screens = Screens();
  screens.coinPrfs = content->FindTemplate<PoolingObject>("CountedFlyingCoin");
  screens.coinIconTransform = Screens().uIInGame->textCoin->Object().Get<ui::RectTransform>();
  CountedCoin::spawned = 0;
  screens.PlayFxCoin(*Screens().uIInGame->textKill->Object().Get<ui::RectTransform>());
  EXPECT_EQ(CountedCoin::spawned, 0);
  // 0.01 seconds are too few for the first coin; with the next frame the sum is 0.021, past the
  // 0.02 delay.
  engine->Frame(0.01);
  EXPECT_EQ(CountedCoin::spawned, 0);
  engine->Frame(0.011);
  EXPECT_EQ(CountedCoin::spawned, 1);
  Run(2);
  EXPECT_EQ(CountedCoin::spawned, 30);
}

TEST_F(UIManagerTest, TheFlashTurnsTheScreenWhiteAndBack) {
  Screens().FlashScreen();
  // The frame of the peak isn't fixed, so the highest alpha seen over twelve steps is kept.
  float brightest = 0;
  for (int frame = 0; frame < 12; ++frame) {
    Frames();
    brightest = std::max(brightest, Screens().flashImage->color.a);
  }
  EXPECT_GT(brightest, 0.9F);
  Run(0.4);
  EXPECT_FLOAT_EQ(Screens().flashImage->color.a, 0);
}

TEST_F(UIManagerTest, StartingARunClosesTheGameplayScreensAndEndingItClosesTheRunsScreens) {
  Screens().PauseGame();
  Run(0.3);
  Game().StartGame(GameType::Endless);
  Run(0.3);
  EXPECT_FALSE(Screens().uIPauseInGame->Object().IsActive());
  EXPECT_TRUE(Screens().uIInGame->IsOpen());
  EXPECT_EQ(Time::Scale(), 1);

  // A popup of the run is left open on purpose, so that `ReturnHome` has to close it as well as
  // the in-game screen.
  Screens().ShowPopupWin();
  Run(0.3);
  Screens().ReturnHome();
  Run(0.3);
  EXPECT_FALSE(Screens().uIPopupWin->Object().IsActive());
  EXPECT_FALSE(Screens().uIInGame->Object().IsActive());
  EXPECT_TRUE(Screens().currentGameUI.empty());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UIManagerTest, APendingScreenWaitsForTheRunToPlayWithNoGameplayScreenOpen) {
  Screens().PauseGame();
  Run(0.3);
  // Handed over while the pause screen is open, the popup must stay hidden for the half second
  // that follows.
  Screens().PendingUI(*Screens().uIPopupWin);
  Run(0.5);
  EXPECT_FALSE(Screens().uIPopupWin->Object().IsActive());
  Screens().uIPauseInGame->Hide();
  Run(0.3);
  EXPECT_TRUE(Screens().uIPopupWin->IsOpen());
  // The manager lets go of the pending screen once it has opened it, so it can't open a second
  // time.
  EXPECT_FALSE(Screens().pendingUI);
}

TEST_F(UIManagerTest, TheTutorialsLiftedButtonIsPressedOnceWhenTheOverlayClosesAndLoweredAgain) {
  Game().StartGame(GameType::Tutorial);
  auto& overlay = *Screens().Object().Find("Tutorial")->Get<PopupTut>();
  ui::Button& pause = *Screens().uIInGame->buttonPause;
  overlay.Show();
  // Lifting gives the pause button an enabled canvas of its own with sorting order 2, while the
  // overlay holds time at zero.
  overlay.InitTut("Tap to pause", true, false, nullptr, Vec2(0), &pause, true, true);
  EXPECT_EQ(Time::Scale(), 0);
  ASSERT_NE(pause.Object().Get<ui::Canvas>(), nullptr);
  EXPECT_TRUE(pause.Object().Get<ui::Canvas>()->IsEnabled());
  EXPECT_EQ(pause.Object().Get<ui::Canvas>()->sortingOrder, 2);
  Run(0.3);

  int steps = 0;
  int presses = 0;
  overlay.OnClicked = [&steps] { ++steps; };
  pause.onClick.Add(overlay.Object(), [&presses] { ++presses; });
  // The tap goes to the overlay's button, not to the pause button; the press counted below is
  // therefore passed on by the overlay.
  Tap(*overlay.buttonOverlay);
  Run(0.4);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(overlay.Object().IsActive());
  EXPECT_TRUE(Screens().uIPauseInGame->IsOpen());
  // The canvas component stays on the button and is only disabled, so the pointer is still valid
  // here.
  EXPECT_FALSE(pause.Object().Get<ui::Canvas>()->IsEnabled());
}

}  // namespace
}  // namespace orvell
