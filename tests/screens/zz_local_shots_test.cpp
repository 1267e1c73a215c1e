// Local only: pictures of the home screens to look at.
#include "engine/platform/display.h"
#include "tests/screens/home_fixture.h"

namespace orvell {
namespace {
using Shots = HomeFixture;
TEST_F(Shots, Take) {
  const auto display = Display::Headless(540, 960);
  auto shot = [&](const char* name) {
    // Order matters: events are handled, one frame is run, and only then is the picture written,
    // so it shows the latest state.
    display->PumpEvents();
    Frame();
    display->SavePng(std::string("/tmp/home_shot_") + name + ".png");
  };
  Launch();
  Profile().currentCoin = 2500;
  Profile().maxMapUnlock = 3;
  Profile().currentMap = 2;
  ShowHome();
  shot("splash");
  Run(2.6);
  shot("consent");
  Tap(Home().gdprAcceptButton);
  Run(0.5);
  // Developer mode is on for the home picture only. A tick follows each switch so that the game
  // reads the new value.
  Constant::Sources().developerMode = [] { return true; };
  Tick();
  Home().buttonMoreGame->Object().SetActive(true);
  shot("home");
  Constant::Sources().developerMode = [] { return false; };
  Tick();
  Settings().Show();
  Run(0.4);
  shot("settings");
  // Closed and waited out, so that the next picture doesn't catch this screen fading.
  Settings().Hide();
  Run(0.4);
  Profile().endlessRecordTime = 754;
  Profile().endlessRecordKill = 1234;
  Endless().Show();
  Run(0.4);
  shot("endless");
  Endless().Hide();
  Run(0.4);
  // With keys added, the same screen is taken a second time in its other state.
  ThePlayer().AddEndlessKey(2);
  Endless().Show();
  Run(0.4);
  shot("endless_key");
  Endless().Hide();
  Run(0.4);
  MoreGames().Show();
  Run(0.4);
  shot("more");
}
}  // namespace
}  // namespace orvell
