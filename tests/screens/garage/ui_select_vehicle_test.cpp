/*
 * Drives the garage screen through real taps and checks three things against each other: the
 * labels it shows, the profile in memory and in the store, and the run that follows. The tests
 * write the conditions they need straight into the profile or the inventory, then reopen or redraw
 * the garage so that it reads them. An upgrade sets off a timed count on the labels, during which
 * browsing is locked, so the steps wait it out before they move to another vehicle.
 */
#include "screens/garage/ui_select_vehicle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/image.h"
#include "foundation/records/data_vehicle.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/ui_text_popup.h"
#include "screens/garage/vehicle_info_panel.h"
#include "tests/screens/garage/garage_fixture.h"

namespace orvell {
namespace {

using UISelectVehicleTest = GarageFixture;

// Holds the tests to a fixed roster and fixed upgrade steps, set into `content` before
// `OpenGarage` launches the engine with it; a change to `content` after the launch would not reach
// the running game. The two helpers expect the garage to be open already.
class VehicleTest : public GarageFixture {
 protected:
  /// The garage's figures are the roster's and the upgrades' own; these tests hold them to the numbers below, so
  /// that the game's balance can change without them.
  void SetUp() override {
    GarageFixture::SetUp();
    // Built on the first test's set-up and shared by the later ones in the same process, since
    // reading the content is slow. It is held as const, so no test can alter it for the next.
    static const std::shared_ptr<const Content> roster = [] {
      Content::Files files = GameFiles();
      files.at("data/global_upgrade.yaml") = kUpgrades;
      std::string& vehicles = files.at("data/vehicles.yaml");
      // Only the part before this key is swapped, so the shipped visuals stay paired with the
      // fixed vehicles. The match begins at the line break, which is kept, and that is why
      // `kRoster` needs none at its end.
      const std::size_t visuals = vehicles.find("\nCarVisualizeDict:");
      if (visuals == std::string::npos) throw std::logic_error("the vehicle data no longer names the visuals");
      vehicles.replace(0, visuals, kRoster);
      return std::make_shared<const Content>(files, ORVELL_ASSET_DIR);
    }();
    content = roster;
  }

  // Each level adds a tenth of the base value, so 120 hit points become 132 at level 2. The price
  // is 2000 times the present level: 2000 for level 2, then 4000 for level 3.
  static constexpr const char* kUpgrades =
      "nextLevelExpMultiple: 10\nGUValueIncreasePerLevel: 10\nGUCostMultiple: 1000\n"
      "CarValueIncreasePerLevel: 10\nCarCostMultiple: 2000\n";
  // Eleven vehicles, the same number as the steps `BrowseTo` allows itself, so one full round
  // reaches any of them. The thresholds here are the ones the tests repeat as literals: 3000
  // coins, 2000 kills, 10000 spent, zone 3 and 5 adverts.
  static constexpr const char* kRoster = R"(VehicleDict:
  Machine_Gun_Vehicle: {VehicleType: Machine_Gun_Vehicle, LinkedSkill: Machine_Gun, UnlockType: Coin, ValueUnlock: 0, BaseHp: 120, BaseAttack: 10, BaseMoveSpeed: 4, nameCar: Machine_Gun_Vehicle_name}
  Flame_Gun_Vehicle: {VehicleType: Flame_Gun_Vehicle, LinkedSkill: Flame_Gun, UnlockType: Coin, ValueUnlock: 3000, BaseHp: 140, BaseAttack: 10, BaseMoveSpeed: 3.8, nameCar: Flame_Gun_Vehicle_name}
  Rocket_Gun_Vehicle: {VehicleType: Rocket_Gun_Vehicle, LinkedSkill: Rocket_Gun, UnlockType: Kill_Count, ValueUnlock: 2000, BaseHp: 110, BaseAttack: 12, BaseMoveSpeed: 4, nameCar: Rocket_Gun_Vehicle_name}
  Canon_Gun_Vehicle: {VehicleType: Canon_Gun_Vehicle, LinkedSkill: Cannon_Gun, UnlockType: Coin, ValueUnlock: 6000, BaseHp: 160, BaseAttack: 12, BaseMoveSpeed: 3.5, nameCar: Canon_Gun_Vehicle_name}
  Short_Gun_Vehicle: {VehicleType: Short_Gun_Vehicle, LinkedSkill: Short_Gun, UnlockType: Spend_Coin, ValueUnlock: 10000, BaseHp: 150, BaseAttack: 11, BaseMoveSpeed: 4.2, nameCar: Short_Gun_Vehicle_name}
  Blade_Saw_Gun_Vehicle: {VehicleType: Blade_Saw_Gun_Vehicle, LinkedSkill: Blade_Saw_Gun, UnlockType: Level_Reach, ValueUnlock: 3, BaseHp: 130, BaseAttack: 12, BaseMoveSpeed: 4.4, nameCar: Blade_Saw_Gun_Vehicle_name}
  Lazer_Gun_Vehicle: {VehicleType: Lazer_Gun_Vehicle, LinkedSkill: Lazer_Gun, UnlockType: Ads, ValueUnlock: 5, BaseHp: 120, BaseAttack: 13, BaseMoveSpeed: 4.2, nameCar: Lazer_Gun_Vehicle_name}
  Flame_Burst_Gun_Vehicle: {VehicleType: Flame_Burst_Gun_Vehicle, LinkedSkill: Flame_Burst_Gun, UnlockType: Kill_Count, ValueUnlock: 10000, BaseHp: 140, BaseAttack: 13, BaseMoveSpeed: 4, nameCar: Flame_Burst_Gun_Vehicle_name}
  Flame_Wave_Gun_Vehicle: {VehicleType: Flame_Wave_Gun_Vehicle, LinkedSkill: Flame_Wave_Gun, UnlockType: Level_Reach, ValueUnlock: 6, BaseHp: 150, BaseAttack: 14, BaseMoveSpeed: 3.9, nameCar: Flame_Wave_Gun_Vehicle_name}
  Bomber_Gun_Vehicle: {VehicleType: Bomber_Gun_Vehicle, LinkedSkill: Bomber_Gun, UnlockType: Spend_Coin, ValueUnlock: 40000, BaseHp: 170, BaseAttack: 15, BaseMoveSpeed: 3.7, nameCar: Bomber_Gun_Vehicle_name}
  Kameha_Gun_Vehicle: {VehicleType: Kameha_Gun_Vehicle, LinkedSkill: Kameha_Gun, UnlockType: Ads, ValueUnlock: 10, BaseHp: 160, BaseAttack: 16, BaseMoveSpeed: 4.1, nameCar: Kameha_Gun_Vehicle_name})";

  /// Upgrades the vehicle shown with coins, by its button, and waits out the count.
  void UpgradeWithCoins() {
    // Adds the exact price of the next level, so the upgrade can be paid even from an empty purse,
    // such as the one a purchase leaves.
    ThePlayer().AddCoin(Roster().GetUpgradeCost());
    Run(1.1);  // The home screen's coin counter.
    Tap(Garage().UpgradeButton);
    // Browsing is locked while the values count up, so a `BrowseTo` straight after this helper
    // would get nowhere without the wait.
    Run(UISelectVehicle::kCountSeconds + 0.1);
  }

  /// Starts a campaign run from the home screen by its play button, and checks that it drives `vehicle` with the
  /// hit points of its level; then ends the run, back to the home screen.
  void DriveARun(EVehicleType vehicle) {
    Tap(Garage().CloseButton);
    // The wait outlasts the home screen's start guard, so that the tap on the play button comes
    // after it.
    Run(UiHome::kStartGuardSeconds + 0.3);
    Tap(Home().PlayButton);
    Run(0.5);
    ASSERT_NE(TheRun().State(), GameState::MainUi);
    EXPECT_EQ(ThePlayer().CurrentTank(), vehicle);
    ASSERT_NE(Roster().CurrentVisual(), nullptr);
    EXPECT_EQ(Roster().CurrentVisual()->vehicleType, vehicle);
    // The expected hit points come from the roster's own record, so this checks that the run and
    // the garage agree and not a fixed figure.
    const VehicleConfig& record = Roster().dataVehicle->VehicleDict.at(vehicle);
    EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), record.GetCarHp());
    // Holds only for a vehicle above level 1, so the caller must have upgraded it first. The
    // rocket vehicle at level 2 has 121 against a base of 110.
    EXPECT_GT(record.GetCarHp(), record.BaseHp) << "the run has the upgraded hit points";
    TheRun().EndGame(false);
    Run(3);
    ASSERT_TRUE(Home().IsOpen());
  }
};

// Four ways go through the table, as one write to the profile meets each of them; adverts have to
// be watched one at a time and follow after the loop. Each round checks the refusal first, then
// the unlock, then an upgrade.
TEST_F(VehicleTest, AVehicleUnlockedInEachOfTheFiveWaysIsUpgradedSelectedAndDrivenInARun) {
  struct Way {
    EVehicleType vehicle;
    std::string condition;  ///< What the garage asks while it does not hold; empty for one that it buys.
    std::string progress;
    std::function<void(DataPlayer&)> meet;
  };
  // Every `meet` sets its figure to exactly the threshold, which also shows that reaching the
  // number is enough and that it need not be passed.
  const Way ways[] = {
      {EVehicleType::Flame_Gun_Vehicle, "", "", [](DataPlayer& p) { p.currentCoin = 3000; }},
      {EVehicleType::Rocket_Gun_Vehicle, "Destroy 2000 enemies", "1999/2000",
       [](DataPlayer& p) { p.totalEnemyKill = 2000; }},
      {EVehicleType::Short_Gun_Vehicle, "Spend 10000 coins", "9999/10000",
       [](DataPlayer& p) { p.totalCoinSpend = 10000; }},
      {EVehicleType::Blade_Saw_Gun_Vehicle, "Reach zone 3", "2/3", [](DataPlayer& p) { p.maxMapUnlock = 3; }},
  };
  OpenGarage();
  for (const Way& way : ways) {
    SCOPED_TRACE(std::string(EnumName(way.vehicle)));
    // All four figures go back to one below their thresholds in every round, because the round
    // before has met one of them and spent coins. Only the way under test can then unlock its
    // vehicle.
    Profile().currentCoin = 2999;
    Profile().totalEnemyKill = 1999;
    Profile().totalCoinSpend = 9999;
    Profile().maxMapUnlock = 2;
    Reopen();
    BrowseTo(way.vehicle);
    UISelectVehicle& garage = Garage();
    if (way.condition.empty()) {
      ASSERT_TRUE(Tappable(garage.BuyButton)) << "a coin vehicle can always be tried";
      EXPECT_EQ(TextOf(*garage.textBuyCost), "3000");
      // The button takes the tap although the price is not covered; the refusal is seen in the
      // unchanged coins and the message.
      Tap(garage.BuyButton);
      EXPECT_FALSE(Profile().OwnedVehicle(way.vehicle)) << "2999 coins do not buy it";
      EXPECT_EQ(Profile().currentCoin, 2999);
      EXPECT_TRUE(Shown(*Screens().textNotEnoughtCoin->text));
    } else {
      EXPECT_TRUE(Shown(*garage.conditionText));
      EXPECT_EQ(TextOf(*garage.textUnlockCondition), way.condition);
      EXPECT_EQ(TextOf(*garage.textUnlockValue), way.progress);
      EXPECT_FALSE(Tappable(garage.UnlockButton));
    }
    way.meet(Profile());
    Reopen();
    // `garage` was bound before the second `Reopen`, and is still good here because closing hides
    // the same screen and opening shows it again.
    Tap(way.condition.empty() ? garage.BuyButton : garage.UnlockButton);
    EXPECT_TRUE(Profile().OwnedVehicle(way.vehicle));
    // `Saved` reads the profile back from the store, so this also proves that the unlock was
    // written out and not just held in memory.
    EXPECT_EQ(Saved().currentVehicle, way.vehicle) << "the unlocked vehicle is the one in use";
    EXPECT_TRUE(Shown(*garage.selectedButton));
    EXPECT_EQ(Home().gunIcon->sprite, SkillController::GetActiveSprite(garage.config().LinkedSkill));
    if (way.condition.empty()) {
      EXPECT_EQ(Profile().currentCoin, 0);
    }

    UpgradeWithCoins();
    EXPECT_EQ(LevelOf(way.vehicle), 2);
    EXPECT_EQ(TextOf(*garage.textLevel), "LEVEL 2");
  }

  // The fifth way: adverts, counted one by one.
  BrowseTo(EVehicleType::Lazer_Gun_Vehicle);
  UISelectVehicle& garage = Garage();
  // The label runs from "0 / 5" to "4 / 5" before each advert; after the fifth the advert button
  // goes and the unlock button takes over.
  for (int watched = 0; watched < 5; ++watched) {
    ASSERT_TRUE(Tappable(garage.adsButton)) << watched;
    EXPECT_EQ(TextOf(*garage.textAdsCount), fmt::format("{} / 5", watched));
    EXPECT_FALSE(Shown(*garage.conditionText));
    Tap(garage.adsButton);
    FinishAdvert();
  }
  EXPECT_FALSE(Shown(garage.adsButton->Object()));
  Tap(garage.UnlockButton);
  EXPECT_TRUE(Profile().OwnedVehicle(EVehicleType::Lazer_Gun_Vehicle));
  UpgradeWithCoins();
  EXPECT_EQ(LevelOf(EVehicleType::Lazer_Gun_Vehicle), 2);

  // Selected again after another, and driven.
  BrowseTo(EVehicleType::Rocket_Gun_Vehicle);
  // The laser vehicle is in use at this point, as its unlock selected it, so this tap makes a real
  // change.
  Tap(garage.SelectButton);
  EXPECT_EQ(Saved().currentVehicle, EVehicleType::Rocket_Gun_Vehicle);
  DriveARun(EVehicleType::Rocket_Gun_Vehicle);
  // `DriveARun` ends on the home screen, so the garage has to be opened again before browsing.
  Tap(Home().SelectCarButton);
  Run(0.3);
  BrowseTo(EVehicleType::Lazer_Gun_Vehicle);
  Tap(Garage().SelectButton);
  DriveARun(EVehicleType::Lazer_Gun_Vehicle);
}

TEST_F(VehicleTest, AnUpgradeCountsTheValuesUpBesideItsGainAndLocksBrowsingUntilTheCountEnds) {
  OpenGarage();
  UISelectVehicle& garage = Garage();
  ASSERT_EQ(TextOf(*garage.textMaxHpCurrentValue), "120");
  ASSERT_EQ(TextOf(*garage.textDamageCurrentValue), "10");
  // 2500 pays the first upgrade's 2000 and leaves 500, too little for the next one, which the
  // advert button's check below relies on.
  ThePlayer().AddCoin(2500);
  Tap(garage.nextCar);
  Tap(garage.previousCar);  // The price is shown afresh.
  ASSERT_TRUE(Tappable(garage.UpgradeButton));
  EXPECT_EQ(TextOf(*garage.textUpgradeCost), "2000");

  Tap(garage.UpgradeButton);
  // Coins and level change at once with the tap; only the labels take time to follow.
  EXPECT_EQ(Profile().currentCoin, 500);
  EXPECT_EQ(LevelOf(EVehicleType::Machine_Gun_Vehicle), 2);
  EXPECT_EQ(TextOf(*garage.textMaxHpAdd), "+12") << "the part of 132 that the level added";
  EXPECT_EQ(TextOf(*garage.textDamageAdd), "+1");
  Run(0.5);
  const int halfway = std::stoi(TextOf(*garage.textMaxHpCurrentValue));
  EXPECT_GT(halfway, 120);
  EXPECT_LT(halfway, 132);
  // Both buttons must still accept the tap, as `Tap` fails on one that is hidden or covered. It is
  // the garage that ignores them while it counts.
  Tap(garage.nextCar);
  Tap(garage.UpgradeButtonAds);
  EXPECT_EQ(garage.config().VehicleType, EVehicleType::Machine_Gun_Vehicle) << "browsing waits for the count";
  EXPECT_EQ(AdvertCard::Current(), nullptr) << "so does an advert upgrade";

  Run(0.6);
  EXPECT_EQ(TextOf(*garage.textMaxHpCurrentValue), "132");
  EXPECT_EQ(TextOf(*garage.textDamageCurrentValue), "11");
  EXPECT_TRUE(Tappable(garage.UpgradeButtonAds)) << "500 coins do not cover the next level's 4000";
  Tap(garage.nextCar);
  EXPECT_EQ(garage.config().VehicleType, EVehicleType::Flame_Gun_Vehicle);
  EXPECT_EQ(TextOf(*garage.textMaxHpCurrentValue), "140") << "another vehicle shows its values at once";
  EXPECT_EQ(TextOf(*garage.textMaxHpAdd), "");
}

TEST_F(VehicleTest, AnUpgradeThatChangesNoWholeNumberStillLetsTheGarageBrowse) {
  OpenGarage();
  UISelectVehicle& garage = Garage();
  ThePlayer().AddCoin(2000);
  // A vehicle so weak that a tenth more is still the same whole hit point and attack.
  Roster().selectedConfig.BaseHp = 1;
  // A tenth more makes 1.1, which still shows as 1, so the upgrade leaves the count nothing to
  // step through. The lock must end all the same.
  Roster().selectedConfig.BaseAttack = 1;
  garage.OnUpdateUI();
  // Lets any count that the redraw starts from the old values run out, so that only the upgrade
  // below is under test.
  Run(UISelectVehicle::kCountSeconds + 0.1);
  ASSERT_EQ(TextOf(*garage.textMaxHpCurrentValue), "1");

  Tap(garage.UpgradeButton);
  ASSERT_EQ(LevelOf(EVehicleType::Machine_Gun_Vehicle), 2);
  EXPECT_EQ(TextOf(*garage.textMaxHpCurrentValue), "1");
  Run(2);
  Tap(garage.nextCar);
  EXPECT_EQ(garage.config().VehicleType, EVehicleType::Flame_Gun_Vehicle) << "the lock has cleared";
}

TEST_F(VehicleTest, AnAdvertsRewardGoesToTheVehicleItWasWatchedForWhateverIsShownWhenItComes) {
  OpenGarage();
  (*Profile().vehicleUpgrades)[EVehicleType::Flame_Gun_Vehicle] = 1;
  // The entry just added gives the flame vehicle a level of its own, which `LevelOf` needs, since
  // it reads with `at` and throws for a vehicle without one.
  Reopen();
  UISelectVehicle& garage = Garage();
  ASSERT_TRUE(Tappable(garage.UpgradeButtonAds));
  Tap(garage.UpgradeButtonAds);
  // The reward may come seconds after the advert has closed, when the player has browsed on.
  garage.NextCar();
  ASSERT_EQ(garage.config().VehicleType, EVehicleType::Flame_Gun_Vehicle);
  FinishAdvert();
  EXPECT_EQ(LevelOf(EVehicleType::Machine_Gun_Vehicle), 2);
  EXPECT_EQ(LevelOf(EVehicleType::Flame_Gun_Vehicle), 1);
  EXPECT_EQ(TextOf(*garage.textLevel), "LEVEL 1") << "the vehicle shown did not change";
  Tap(garage.nextCar);
  EXPECT_EQ(garage.config().VehicleType, EVehicleType::Rocket_Gun_Vehicle) << "nothing counts, so nothing locks";

  BrowseTo(EVehicleType::Lazer_Gun_Vehicle);
  Tap(garage.adsButton);
  // Called directly, as a tap would have to get past the advert that is up.
  garage.NextCar();
  FinishAdvert();
  EXPECT_EQ(ThePlayer().GetAdsCount(EVehicleType::Lazer_Gun_Vehicle), 1);
  EXPECT_EQ(ThePlayer().GetAdsCount(EVehicleType::Kameha_Gun_Vehicle), 0);

  // On the vehicle shown, the advert's level counts up like a bought one.
  BrowseTo(EVehicleType::Flame_Gun_Vehicle);
  Tap(garage.UpgradeButtonAds);
  FinishAdvert();
  EXPECT_EQ(LevelOf(EVehicleType::Flame_Gun_Vehicle), 2);
  EXPECT_EQ(TextOf(*garage.textMaxHpAdd), "+14");
  EXPECT_EQ(TextOf(*garage.textLevel), "LEVEL 2");
}

TEST_F(VehicleTest, AnAdvertLeftUnfinishedGrantsNothing) {
  OpenGarage();
  UISelectVehicle& garage = Garage();
  Tap(garage.UpgradeButtonAds);
  ASSERT_NE(AdvertCard::Current(), nullptr);
  AdvertCard::Current()->Close();
  // A reward may come some seconds after the advert closes, so an early check could pass before a
  // wrong one arrived.
  Run(5);
  EXPECT_EQ(LevelOf(EVehicleType::Machine_Gun_Vehicle), 1);
  BrowseTo(EVehicleType::Lazer_Gun_Vehicle);
  Tap(garage.adsButton);
  AdvertCard::Current()->Close();
  Run(5);
  EXPECT_EQ(ThePlayer().GetAdsCount(EVehicleType::Lazer_Gun_Vehicle), 0);
  EXPECT_EQ(TextOf(*garage.textAdsCount), "0 / 5");
}

TEST_F(VehicleTest, AnEquipmentChangeCountsTheDamageOfTheVehicleShownButTheFirstShowingNever) {
  OpenGarage();
  Own({"Attack_Engine_Legendary"});
  Inventory().Equip(Inventory().lstOwned.front());
  Reopen();
  UISelectVehicle& garage = Garage();
  EXPECT_EQ(TextOf(*garage.textDamageCurrentValue), "12") << "the first refresh shows the values at once";
  EXPECT_EQ(TextOf(*garage.textDamageAdd), "");

  Tap(garage.btnEquiped);  // Taken off.
  EXPECT_EQ(TextOf(*garage.textDamageAdd), "-2");
  // The label's alpha is falling by now, so it is set back to 1 and only the hue is compared.
  EXPECT_EQ(garage.textDamageAdd->color.WithAlpha(1), garage.fallColor) << "in the colour of a loss, as it fades";
  EXPECT_EQ(TextOf(*garage.textDamageCurrentValue), "12");
  EXPECT_EQ(TextOf(*garage.textMaxHpAdd), "") << "the hit points did not change";
  Run(UISelectVehicle::kCountSeconds + 0.1);
  EXPECT_EQ(TextOf(*garage.textDamageCurrentValue), "10");
  Tap(garage.nextCar);
  EXPECT_EQ(garage.config().VehicleType, EVehicleType::Flame_Gun_Vehicle);
}

TEST_F(VehicleTest, TheDetailsShowWhatTheVehicleBringsAndTheBackKeyClosesThemFirst) {
  OpenGarage();
  // Two sources are mixed on purpose: the permanent upgrade lifts 120 to 132, and the tyres lift 4
  // by 8 % to 4.32, shown as 4.3.
  ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Hp_Increase);
  Own({"High_Tech_Tire_Rare"});
  Inventory().Equip(Inventory().lstOwned.front());
  Reopen();
  UISelectVehicle& garage = Garage();
  Tap(garage.infoButton);
  const VehicleInfoPanel& details = *garage.infoPanel;
  ASSERT_TRUE(Shown(details));
  EXPECT_EQ(TextOf(*details.textWeapon), "Machine Gun");
  EXPECT_EQ(TextOf(*details.textHp), "132") << "120 and a tenth from the permanent upgrade";
  EXPECT_EQ(TextOf(*details.textAttack), "10");
  EXPECT_EQ(TextOf(*details.textSpeed), "4.3") << "4 and the tyres' 8 %";
  EXPECT_EQ(TextOf(*details.textEquipment), "Racing Tyres: The vehicle drives 8% faster.");

  // Held for a single frame and then released, so that it counts as one press. The first press
  // closes only the details, and the second one closes the garage.
  Input::Current().SetBackHeld(true);
  Frame();
  Input::Current().SetBackHeld(false);
  Run(0.3);
  EXPECT_FALSE(Shown(details));
  EXPECT_TRUE(garage.IsOpen());
  Input::Current().SetBackHeld(true);
  Frame();
  Input::Current().SetBackHeld(false);
  Run(0.3);
  EXPECT_FALSE(Shown(garage));
}

}  // namespace
}  // namespace orvell
