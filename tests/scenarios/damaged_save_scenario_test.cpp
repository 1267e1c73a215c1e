/*
 * Ruins the save files between two starts of the game and checks what the player is told and which
 * balance is left. Each case plants a profile with 3 coins, quits, overwrites one or both files
 * and starts again without a profile. The 3 tells the restored copy from a fresh game, which has
 * 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

class DamagedSaveScenario : public ScenarioFixture {
 protected:
  /// Whether the player is shown that text within the first seconds, past the splash.
  bool Told(const std::string& text) {
    // Sixty looks 0.1 s apart cover about 6 s and end at the first match.
    for (int step = 0; step < 60; ++step) {
      const Json state = State();
      for (const auto& shown : state["texts"]) {
        if (shown == text) return true;
      }
      Do("wait 0.1");
    }
    return false;
  }
};

TEST_F(DamagedSaveScenario, ThePlayerLearnsWhetherTheLastGoodCopyStoodInForADamagedSave) {
  struct Case {
    const char* name;
    bool copySurvives;
    const char* told;
    int coins;
  };
  for (const Case& damage : {Case{"live file", true, "Your saved game was damaged. The last good copy was loaded.", 3},
                             Case{"both files", false,
                                  "Your saved game was damaged, and no good copy of it was left. The game starts "
                                  "afresh.",
                                  0}}) {
    SCOPED_TRACE(damage.name);
    // A new player's folder each time, with the adverts' settings of the fixture.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename() != "services.yaml") std::filesystem::remove_all(entry.path());
    }
    Launch({.profile = R"({"maxMapUnlock":1,"currentMap":1,"currentCoin":3,"vehicleUpgrades":)"
                       R"({"Machine_Gun_Vehicle":1},"currentVehicle":0,"dataZoneRecord":{"1":0},"IsPlayTut":true})"});
    ReachHome();
    // The game is closed first, so that it cannot save over the damage.
    Quit();
    for (const char* file : {"saves.sqlite", "saves.last-good.sqlite"}) {
      // With a surviving copy only the live file is ruined.
      if (damage.copySurvives && std::string(file) != "saves.sqlite") continue;
      // Truncated and filled with text, the file no longer has an SQLite header.
      std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << std::string(600, 'x');
    }
    Launch({});
    EXPECT_TRUE(Told(damage.told));
    EXPECT_EQ(State()["profile"]["currentCoin"], damage.coins);
    EXPECT_TRUE(std::filesystem::exists(folder / "damaged")) << "what could not be read is kept";
    Quit();
  }
}

}  // namespace
}  // namespace orvell
