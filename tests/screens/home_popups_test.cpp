/*
 * Plays the popups that open from the home screen in a launched game and checks both what is on
 * screen and what the profile holds. Most tests open a popup by a tap or by Show(), run 0.3 s for
 * it to settle, act on it and look again. Two questions are kept apart: IsOpen() is asked right
 * after an action that closes a popup, Shown() after the wait that lets it leave the screen. The
 * links test relaunches the game for each remote address, with the file written before the launch.
 */
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "foundation/constant.h"
#include "screens/home/ui_home_setting.h"
#include "screens/home/ui_popup_endless.h"
#include "screens/home/ui_popup_more_games.h"
#include "tests/screens/home_fixture.h"

namespace orvell {
namespace {

using HomePopupsTest = HomeFixture;

TEST_F(HomePopupsTest, TheHomeButtonsOpenTheirPopupsAndTheBackKeyClosesThem) {
  LaunchHome();
  struct Opening {
    const ui::Button* button;
    const UIBase& popup;
  };
  // The rows refer to objects of the running game, so they can only be built after LaunchHome().
  for (const Opening& opening : {Opening{Home().SettingButton, Settings()}, Opening{Home().EndlessButton, Endless()}}) {
    SCOPED_TRACE(opening.popup.Object().name);
    Tap(opening.button);
    Run(0.3);
    EXPECT_TRUE(opening.popup.IsOpen());
    EXPECT_FALSE(Tappable(Home().PlayButton)) << "the popup keeps taps from the home screen";
    // The key is down for one frame and up again before the wait, so the second row's press starts
    // from a released key.
    Input::Current().SetBackHeld(true);
    Frame();
    Input::Current().SetBackHeld(false);
    Run(0.3);
    EXPECT_FALSE(Shown(opening.popup));
    EXPECT_TRUE(Shown(Home())) << "the back key closes only the popup";
  }
}

TEST_F(HomePopupsTest, EachSettingsSwitchTogglesOncePerTapHoweverOftenThePopupOpens) {
  LaunchHome();
  UIHomeSetting& settings = Settings();
  struct Switch {
    Handle<ui::Button>& button;
    Handle<SceneObject>& on;
    Handle<SceneObject>& off;
    // A pointer to a member lets one row read the same setting from both the live profile and the
    // saved one.
    bool DataPlayer::*setting;
  };
  const Switch switches[] = {{settings.MusicButton, settings.msBtnOn, settings.msBtnOff, &DataPlayer::musicSetting},
                             {settings.SoundButton, settings.sbtnOn, settings.sbtnOff, &DataPlayer::soundSetting},
                             {settings.VibrateButton, settings.vbtnOn, settings.vbtnOff, &DataPlayer::vibrateSetting}};
  // Repeated showings catch a click handler added at every opening: with two of them, one tap on
  // the second showing would go true, false, true and seem to do nothing.
  for (int showing = 1; showing <= 3; ++showing) {
    SCOPED_TRACE(showing);
    Tap(Home().SettingButton);
    Run(0.3);
    for (const Switch& one : switches) {
      // Read afresh at each showing, as the previous one left the setting flipped.
      const bool before = Profile().*one.setting;
      EXPECT_EQ(Shown(*one.on), before);
      EXPECT_EQ(Shown(*one.off), !before);
      Tap(one.button);
      EXPECT_EQ(Profile().*one.setting, !before) << "one tap, one change";
      EXPECT_EQ(Shown(*one.on), !before);
      EXPECT_EQ(Saved().*one.setting, !before);
    }
    Tap(settings.CloseButton);
    Run(0.3);
    EXPECT_FALSE(Shown(settings));
  }
}

TEST_F(HomePopupsTest, WithoutAKeyOnlyTheAdvertStartsAnEndlessRun) {
  LaunchHome();
  // 125 s is 2 min 5 s, hence "02:05" below. Both records are set before Show(), so the texts must
  // come from this showing.
  Profile().endlessRecordTime = 125;
  Profile().endlessRecordKill = 4321;
  UIPopupEndless& endless = Endless();
  endless.Show();
  Run(0.3);
  EXPECT_FALSE(Shown(*endless.buttonKeys));
  EXPECT_EQ(TextOf(*endless.textKeyCount), "0");
  EXPECT_EQ(TextOf(*endless.textTimer), "02:05");
  EXPECT_EQ(TextOf(*endless.textKill), "4321");

  Device::SetReachable(false);  // The advert cannot be shown, so it is not watched.
  Tap(endless.buttonAds);
  Run(0.3);
  EXPECT_EQ(TheRun().State(), GameState::MainUi);
  EXPECT_TRUE(endless.IsOpen()) << "the popup stays";

  Device::SetReachable(true);
  SDKKVManager::Instance->IsTestNoAds = true;  // Every advert counts as watched to its end.
  Tap(endless.buttonAds);
  // No wait after the tap: with the advert counted as watched, the run starts within the tap
  // itself.
  EXPECT_EQ(TheRun().State(), GameState::Gameplay);
  EXPECT_EQ(TheRun().CurrentGameplayType(), GameType::Endless);
  EXPECT_FALSE(endless.IsOpen());
  EXPECT_EQ(Profile().endlesskey, 0) << "no key spent";
}

TEST_F(HomePopupsTest, AKeyStartsAnEndlessRunAndIsSpent) {
  LaunchHome();
  ThePlayer().AddEndlessKey(1);
  UIPopupEndless& endless = Endless();
  endless.Show();
  Run(0.3);
  EXPECT_FALSE(Shown(*endless.buttonAds));
  EXPECT_EQ(TextOf(*endless.textKeyCount), "1");
  Tap(endless.buttonKeys);
  // Read from the saved profile, so a spent key cannot come back after a restart.
  EXPECT_EQ(Saved().endlesskey, 0);
  EXPECT_EQ(TheRun().State(), GameState::Gameplay);
  EXPECT_EQ(TheRun().CurrentGameplayType(), GameType::Endless);
  EXPECT_FALSE(endless.IsOpen());
}

TEST_F(HomePopupsTest, TheDeveloperKeyShowsOnlyInDeveloperModeAndOffersTheKeyButton) {
  LaunchHome();
  UIPopupEndless& endless = Endless();
  endless.Show();
  Run(0.3);
  EXPECT_FALSE(Shown(*endless.hackObj));
  endless.Hide();
  Run(0.3);
  // Set while the popup is closed, so the next Show() has to pick it up.
  Screens().tester = true;
  endless.Show();
  Run(0.3);
  Tap(endless.buttonHackKey);
  EXPECT_EQ(Profile().endlesskey, 1);
  EXPECT_TRUE(Shown(*endless.buttonKeys));
  EXPECT_FALSE(Shown(*endless.buttonAds));
  EXPECT_EQ(TextOf(*endless.textKeyCount), "1");
}

TEST_F(HomePopupsTest, TheMoreGamesLinkIsTheRemoteAddressOrTheContentsStorePage) {
  Launch();
  EXPECT_EQ(MoreGames().orvellURL(), MoreGames().defaultStoreUrl);
  EXPECT_TRUE(MoreGames().defaultStoreUrl.starts_with("https://example.com/")) << MoreGames().defaultStoreUrl;
  // Written between two launches: the first has no remote address and falls back to the default,
  // the second finds this one.
  Write("remote_config.json", R"({"linkmoregame": "https://example.com/other"})");
  Launch();
  RunUntilAnalyticsStarts();
  EXPECT_EQ(MoreGames().orvellURL(), "https://example.com/other");
}

TEST_F(HomePopupsTest, TheMoreGamesLinkOpensNothingButAWebAddress) {
  // Other schemes, a command before a web address, a space inside one and a bare path: starting
  // with https or containing it is not enough.
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/game",
                              "xdg-open https://example.com", "https://example.com/a b", "/usr/bin/true"}) {
    SCOPED_TRACE(address);
    Write("remote_config.json", nlohmann::json{{"linkmoregame", address}}.dump());
    Launch();
    RunUntilAnalyticsStarts();
    UIPopupMoreGames& popup = MoreGames();
    popup.Show();
    Run(0.3);
    // Capturing starts just before the click, so "refused" must come from the click and not from
    // the launch.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(popup.OnClickedOrvell());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_EQ(Events("OrvellSurvivalClickMoreGame").size(), 1U) << "the click is reported all the same";
    // Events add up in this file; left in place, the second address would find two clicks instead
    // of one.
    std::filesystem::remove(folder / "events.jsonl");
  }
}

}  // namespace
}  // namespace orvell
