/*
 * Plays into a run through the driver, then hands the run a bomb, a level and a boss chest
 * directly and checks what each brings up: the flash, the skill choice and the chest popup.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "foundation/records/enumerations.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

using RunScreensScenario = ScenarioFixture;

TEST_F(RunScreensScenario, ABombALevelUpAndABossChestReachTheRunsScreens) {
  Launch({});
  ReachHome();
  Do("tap Play");
  Do("bot drive");  // Takes the run's first pick.
  for (int waited = 0; State()["screens"] != Json::array({"UIInGame"}) && waited < 50; ++waited) Do("wait 0.1");
  Do("bot off");
  Do("wait 0.1");
  ASSERT_EQ(State()["timeScale"], 1);
  GameplayManager& run = *GameplayManager::Instance;

  run.ReviceItem(EItemInGame::Bomb, 0);
  float brightest = 0;
  // Twelve waits of 0.0167 s cover 0.2 s. The peak is kept because one look could miss a short
  // flash.
  for (int frame = 0; frame < 12; ++frame) {
    Do("wait 0.0167");
    brightest = std::max(brightest, UIManager::Instance->flashImage->color.a);
  }
  EXPECT_GT(brightest, 0.9F) << "the screen flashes as the bomb goes off";

  run.LevelUp();
  Until("UISelectSkill", 2);
  run.ReviceItem(EItemInGame::Boss_Chest, 0);
  Until("UIPopupOpenChest", 2);
}

}  // namespace
}  // namespace orvell
