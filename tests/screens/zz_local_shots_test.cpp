// Local pictures of the screens, not part of the project.
#include <gtest/gtest.h>

#include "engine/platform/display.h"
#include "engine/scene/events.h"
#include "foundation/constant.h"
#include "engine/render/sprite_library.h"
#include "foundation/equipment.h"
#include "screens/framework/screen_hooks.h"
#include "screens/framework/popup_tut.h"
#include "screens/run/ui_die.h"
#include "screens/run/ui_in_game.h"
#include "screens/run/ui_pause_in_game.h"
#include "screens/run/ui_popup_lose.h"
#include "screens/run/ui_popup_win.h"
#include "tests/screens/screens_fixture.h"

namespace orvell {
namespace {

class Shots : public ScreensFixture {};

TEST_F(Shots, Take) {
  StartScreens();
  auto display = Display::Headless(540, 960);
  const SpriteLibrary& lib = content->Library<SpriteLibrary>();
  Hooks().activeSkillList = [] { return std::vector<std::string>{"Machine_Gun", "Rocket_Gun", "Lightning_Support"}; };
  Hooks().passiveSkillList = [] { return std::vector<std::string>{"Cooldown_Increase"}; };
  Hooks().skillSprite = [&lib](const std::string& key) {
    const Sprite* s = lib.Find("skills/weapons/" + key);
    return s ? s : lib.Find("skills/passives/" + key);
  };
  Hooks().maxLevel = [](const std::string&) { return 5; };
  Hooks().currentLevel = [](const std::string&) { return 3; };
  Hooks().isEvoleSkill = [](const std::string& k) { return k == "Rocket_Gun"; };
  Game().StartGame(GameType::Campaign);
  Screens().tester = true;
  auto shot = [&](const char* name) {
    display->PumpEvents();
    engine->Frame(1.0 / 60);
    display->SavePng(std::string("/tmp/shot_") + name + ".png");
  };
  Game().currentKillCount = 417;
  Game().currentCoinCount = 1280;
  Game().currentTimePlay = 222;
  Events::Emit(Constant::ON_ENEMY_DIE);
  Events::Emit(Constant::ON_COINS_CHANGE_IN_GAME, 1);
  Events::Emit(Constant::GAME_TICK_EVENT);
  Events::Emit(Constant::ON_RECEVICE_EXP, 6.0F);
  Screens().uIInGame->Hide();
  Screens().uIInGame->Show();
  Events::Emit(Constant::ON_RECEVICE_EXP, 6.0F);
  Screens().uIInGame->Warning(5);
  Run(0.6);
  shot("hud");
  Screens().PauseGame();
  Run(0.4);
  shot("pause");
  Screens().uIPauseInGame->GoHomeClicked();
  Run(0.4);
  shot("pause_confirm");
  Screens().uIPauseInGame->OnReturnClicked();
  Screens().uIPauseInGame->Hide();
  Run(0.4);
  Screens().ShowPopupDie();
  Run(0.4);
  shot("revive");
  Screens().uIDie->Hide();
  Run(0.4);
  const auto& catalogue = EquipmentController::Instance->dataBaseEquipment;
  int i = 0;
  for (const auto& [id, base] : catalogue->dataEquipment) {
    if (i++ % 5 == 0) Game().lstEquipmentDrop.emplace_back(base);
    if (Game().lstEquipmentDrop.size() == 7) break;
  }
  Game().ShowPopupEndGame(true);
  Run(3.4);
  shot("win");
  Screens().uIPopupWin->Hide();
  Run(0.4);
  Game().ShowPopupEndGame(false);
  Run(3.4);
  shot("lose");
  Screens().uIPopupLose->Hide();
  Run(0.4);
  Screens().ShowTextNoAds();
  Run(0.3);
  shot("toast");
  auto& overlay = *Screens().Object().Find("Tutorial")->Get<PopupTut>();
  overlay.Show();
  overlay.InitTut("Drag anywhere to drive your tank", true, true, nullptr, Vec2(0, -100), Screens().uIInGame->buttonPause, true, true);
  Run(0.4);
  shot("tutorial");
}

}  // namespace
}  // namespace orvell
