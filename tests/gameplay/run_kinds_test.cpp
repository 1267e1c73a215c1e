/*
 * Checks how the vehicle behaves under each game type, where its upgrade factors come from and
 * what a permanent upgrade adds to the scene. Each test begins from the run that SetUp starts, and
 * the first starts another for each case, so that no record or radius carries over.
 */
#include <gtest/gtest.h>

#include "foundation/records/data_global_upgrade.h"
#include "gameplay/run/data_manager.h"
#include "tests/gameplay/run_fixture.h"

namespace orvell {
namespace {

class RunKindsTest : public RunFixture {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(RunKindsTest, EndlessAndTutorialRunsKeepTheirRecordUnderZoneZeroAndTheTutorialFixesThePickupRadius) {
  struct Case {
    GameType type;
    int zone;
    bool fixedRadius;
  };
  for (const Case c :
       {Case{GameType::Campaign, 1, false}, Case{GameType::Endless, 0, false}, Case{GameType::Tutorial, 0, true}}) {
    StartRun();
    Vehicle().baseAbsorbRange = 2;
    Manager().StartGame(c.type);
    EXPECT_EQ(Vehicle().CurrentMap(), c.zone) << static_cast<int>(c.type);
    Vehicle().AddRecord(12);
    EXPECT_EQ(Vehicle().PLayerData().GetRecord(c.zone), 12);
    // The base of 2 set above shows through unless the tutorial puts its own 4.5 in its place.
    EXPECT_FLOAT_EQ(Vehicle().AbsorbRange(), c.fixedRadius ? 4.5F : 2);
  }
  Manager().SetState(GameState::MainUi);
  EXPECT_EQ(Vehicle().CurrentMap(), 1) << "back home, the profile's zone again";
}

TEST_F(RunKindsTest, TheUpgradeFactorsAreTheGamesDataAndNotTheRecordsDefaults) {
  // Compares addresses, so a copy with equal numbers would fail.
  EXPECT_EQ(&Player::GlobalUpgrade(), DataManager::Instance->dataGlobalUpgrade);
}

TEST_F(RunKindsTest, APermanentUpgradeShowsItsEffectOnTheVehicle) {
  const std::size_t before = Vehicle().Object().Children().size();
  Vehicle().AddGlobalUpgrade(GolobalUpgrade::Attack_Increase);
  // Must hold before back() is read, or that could be some older child.
  ASSERT_EQ(Vehicle().Object().Children().size(), before + 1);
  const SceneObject& effect = *Vehicle().Object().Children().back();
  EXPECT_EQ(effect.Get<PoolingObject>()->poolingKey, Pool().fxUiUpgare->poolingKey);
  EXPECT_EQ(effect.Position(), Vehicle().Position());
}

}  // namespace
}  // namespace orvell
