/*
 * Checks the garage: browsing, unlocking by condition, coins or adverts, upgrading, the vehicle's
 * visual and its turret. Garage calls act on the vehicle being shown, while unlocks and upgrades
 * reach the player's profile, which the tests read back through Saved(). A test therefore brings
 * up a vehicle first, then puts the profile into the state it needs, and then asks the garage what
 * it allows.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "gameplay/player/car_visualize.h"
#include "tests/foundation/profile_fixture.h"

namespace orvell {
namespace {

using V = EVehicleType;

class CarControllerTest : public ProfileFixture {
 protected:
  void SetUp() override { StartGame(); }

  /// Browses the garage to that vehicle.
  static void Show(V type) {
    while (Garage().SelectedConfig().VehicleType != type) Garage().UINextCar();
  }

  static SceneObject& Body() { return *Garage().playerBody; }
};

TEST_F(CarControllerTest, BrowsingWrapsAtBothEndsAndChangesNothingSaved) {
  // The whole save is compared as text, so a change to any saved field by browsing would show.
  const std::string before = Saved().ToJson();
  ASSERT_EQ(Garage().listType.size(), 11U);
  EXPECT_EQ(Garage().selectedId, 0);
  Garage().UIPreviousCar();
  // One step back from index 0 lands on the last of the 11 vehicles, and one step forward returns
  // to the first.
  EXPECT_EQ(Garage().SelectedConfig().VehicleType, V::Kameha_Gun_Vehicle);
  Garage().UINextCar();
  EXPECT_EQ(Garage().SelectedConfig().VehicleType, V::Machine_Gun_Vehicle);
  EXPECT_TRUE(Garage().IsSelected() && Garage().IsUnlocked());
  Garage().UINextCar();
  EXPECT_FALSE(Garage().IsSelected() || Garage().IsUnlocked());
  EXPECT_EQ(Saved().ToJson(), before);

  ThePlayer().UnlockCar(V::Bomber_Gun_Vehicle);
  // Init sets the player up again from the profile, in which the unlocked vehicle has become the
  // current one.
  ThePlayer().Init();
  EXPECT_EQ(Garage().SelectedConfig().VehicleType, V::Bomber_Gun_Vehicle) << "the garage opens on the current one";
}

/// A vehicle's condition just short of being met, and then met.
struct Condition {
  V vehicle;
  // Brings the profile to `missing` short of the goal: 1 leaves it just unmet, 0 meets it.
  std::function<void(DataPlayer&, int missing)> reach;
  std::string shortText;
  std::string metText;
};

TEST_F(CarControllerTest, AVehicleUnlocksOnceItsConditionHolds) {
  const Condition conditions[] = {
      {V::Rocket_Gun_Vehicle, [](DataPlayer& d, int missing) { d.totalEnemyKill = 2000 - missing; }, "1999/2000",
       "2000/2000"},
      {V::Short_Gun_Vehicle, [](DataPlayer& d, int missing) { d.totalCoinSpend = 10000 - missing; }, "9999/10000",
       "10000/10000"},
      {V::Blade_Saw_Gun_Vehicle,
       [](DataPlayer& d, int missing) {
         while (d.maxMapUnlock < 3 - missing) d.UnlockLevel();
       },
       "2/3", "3/3"},
  };
  for (const Condition& condition : conditions) {
    // Each condition gets a new game, so progress and unlocks from the one before cannot count
    // towards it.
    StartGame();
    Show(condition.vehicle);
    condition.reach(Profile(), 1);
    EXPECT_FALSE(Garage().CanUnlock());
    EXPECT_EQ(Garage().GetUnlockConditionCount(), condition.shortText);
    // This goes on from the same profile. Kills and coins are simply set again, while the level
    // loop climbs from 2 to 3.
    condition.reach(Profile(), 0);
    EXPECT_TRUE(Garage().CanUnlock());
    EXPECT_EQ(Garage().GetUnlockConditionCount(), condition.metText);
    Garage().UnlockCar();
    // Unlocking stores the vehicle at level 1 and also makes it the current one.
    EXPECT_EQ(Saved().vehicleUpgrades->at(condition.vehicle), 1);
    EXPECT_EQ(Saved().currentVehicle, condition.vehicle);
    EXPECT_EQ(ThePlayer().currentTank, condition.vehicle);
    EXPECT_TRUE(Garage().IsSelected());
  }
}

TEST_F(CarControllerTest, ACoinVehicleIsPaidInFullOrNotUnlockedAtAll) {
  Show(V::Flame_Gun_Vehicle);
  ThePlayer().AddCoin(2999);
  // For a coin vehicle CanUnlock is true even one coin short of the price. It is UnlockCar that
  // turns the purchase down, leaving both the lock and the coins as they were.
  EXPECT_TRUE(Garage().CanUnlock());
  EXPECT_EQ(Garage().GetUnlockConditionCount(), "2999/3000");
  Garage().UnlockCar();
  EXPECT_FALSE(Garage().IsUnlocked());
  EXPECT_EQ(Saved().currentCoin, 2999);

  ThePlayer().AddCoin(1);
  Garage().UnlockCar();
  EXPECT_TRUE(Garage().IsSelected());
  EXPECT_EQ(Saved().currentCoin, 0);
  EXPECT_EQ(Saved().totalCoinSpend, 3000);
}

TEST_F(CarControllerTest, AnAdvertVehicleIsCountedByTheGarageAndMarkedUntilItHasItsAdverts) {
  Show(V::Lazer_Gun_Vehicle);
  EXPECT_FALSE(Garage().CanUnlock());
  EXPECT_EQ(Garage().GetUnlockConditionCount(), "");
  EXPECT_EQ(Garage().GetUnlockConditionText(), "");
  EXPECT_TRUE(Garage().CheckNotiAds());
  // The mark covers the whole garage and not just the vehicle shown: it goes out only after this
  // vehicle has its 5 adverts and the other its 10.
  for (int i = 0; i < 5; ++i) ThePlayer().AddVehicleAds(V::Lazer_Gun_Vehicle);
  EXPECT_TRUE(Garage().CheckNotiAds()) << "the second advert vehicle still lacks its adverts";
  for (int i = 0; i < 10; ++i) ThePlayer().AddVehicleAds(V::Kameha_Gun_Vehicle);
  EXPECT_FALSE(Garage().CheckNotiAds());
  Garage().UnlockCar();
  EXPECT_TRUE(Garage().IsSelected());

  StartGame(At(2027, 1, 1), Data([](std::string& vehicles) {
              for (std::size_t at; (at = vehicles.find("UnlockType: Ads")) != std::string::npos;) {
                // 15 is the length of "UnlockType: Ads". The replacement does not contain the
                // searched text, so the loop ends once every advert vehicle has become a coin
                // vehicle.
                vehicles.replace(at, 15, "UnlockType: Coin");
              }
            }));
  EXPECT_FALSE(Garage().CheckNotiAds());
}

TEST_F(CarControllerTest, AnUpgradeCostsTheLevelTimesTheMultipleOrOneAdvert) {
  Garage().UINextCar();
  EXPECT_EQ(Garage().SelectedLevel(), 1);
  // A vehicle not owned still reports level 1 and the price that goes with it.
  EXPECT_EQ(Garage().GetUpgradeCost(), 2000);
  ThePlayer().AddCoin(10000);
  Garage().UpgradeCar(false);
  Garage().UpgradeCar(true);
  EXPECT_EQ(Saved().currentCoin, 10000) << "a vehicle not owned has no level to buy";
  EXPECT_FALSE(Garage().currentUpgrade);

  Garage().UIPreviousCar();
  Garage().UpgradeCar(false);
  EXPECT_TRUE(Garage().currentUpgrade);
  EXPECT_EQ(Garage().SelectedLevel(), 2);
  EXPECT_EQ(Garage().GetUpgradeCost(), 4000);
  // Passing true pays with an advert: the level goes from 2 to 3 and the coins stay at 8000.
  Garage().UpgradeCar(true);
  EXPECT_EQ(Saved().vehicleUpgrades->at(V::Machine_Gun_Vehicle), 3);
  EXPECT_EQ(Saved().currentCoin, 8000);
  EXPECT_EQ(Saved().totalCoinSpend, 2000);

  // A negative amount takes coins away. The 5000 left are short of the 6000 that level 3 costs (3
  // * 2000).
  ThePlayer().AddCoin(-3000);
  EXPECT_FALSE(Garage().CanUpgradeByCoin());
  Garage().UpgradeCar(false);
  EXPECT_EQ(Saved().vehicleUpgrades->at(V::Machine_Gun_Vehicle), 3) << "coins short of the price buy nothing";
  EXPECT_EQ(Saved().currentCoin, 5000);
}

TEST_F(CarControllerTest, TheUpgradePreviewIsWhatTheLastLevelAdded) {
  ThePlayer().UpgradeCar(V::Machine_Gun_Vehicle);
  const VehicleConfig& shown = Garage().SelectedConfig();
  // At level 2 the value is the base times 1.1, and the last level's part of that is 10/110. For a
  // base of 100 that is 110 * 10 / 110 = 10.
  EXPECT_FLOAT_EQ(Garage().GetHpUpgradeValue(), shown.BaseHp * 1.1F * 10 / 110);
  EXPECT_FLOAT_EQ(Garage().GetDamageUpgradeValue(), shown.BaseAttack * 1.1F * 10 / 110);
}

TEST_F(CarControllerTest, EveryVehicleChangeLeavesExactlyOneVisualOfThatVehicle) {
  // Repeated Init calls must replace the visual and not pile up further ones.
  for (int run = 0; run < 3; ++run) ThePlayer().Init();
  ThePlayer().UnlockCar(V::Short_Gun_Vehicle);
  // The turn is there to be undone: changing the vehicle sets the body's rotation back to 0.
  Body().SetLocalRotation(40);
  ThePlayer().SelectCar(V::Machine_Gun_Vehicle);
  const auto visuals = Body().GetAllInChildren<CarVisualize>();
  ASSERT_EQ(visuals.size(), 1U);
  EXPECT_EQ(Garage().CurrentVisual(), visuals.front());
  EXPECT_EQ(Body().LocalRotation(), 0);
  Run(0.1);
  // Counts the children themselves, since the search above sees only those with a CarVisualize.
  EXPECT_EQ(Body().Children().size(), 1U);
}

TEST_F(CarControllerTest, TheTurretAimsAtTheTargetAndTheBodySortsByHeight) {
  CarVisualize& visual = *Garage().CurrentVisual();
  SceneObject& turret = CreateObject("turret", &visual.Object());
  visual.rotateBase = &turret;
  ThePlayer().Target = Vec2(-5, 0);
  Garage().UseWeapon(0.2F);
  // The target lies straight to the left, which is 180 degrees.
  EXPECT_NEAR(turret.Rotation(), 180, 1e-3);
  visual.pinGun = true;
  ThePlayer().Target = Vec2(0, 5);
  Garage().UseWeapon(0.2F);
  // Aiming at the new target would give 90 degrees; a pinned gun keeps its 180.
  EXPECT_NEAR(turret.Rotation(), 180, 1e-3) << "a pinned gun turns with the driving";
}

}  // namespace
}  // namespace orvell
