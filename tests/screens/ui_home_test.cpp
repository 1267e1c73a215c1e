/*
 * Tests the home screen as the player meets it: the splash and consent question, choice of zone,
 * coin counter, upgrade cards, play button, markers and developer tools. The tests change the
 * profile, emit events or tap buttons, let game time run, and then read what the screen shows. The
 * order of setup matters in many of them: values written straight into the profile go in before
 * the screen is shown, or are followed by a wait for its once-a-second refresh.
 */
#include "screens/home/ui_home.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/platform/device.h"
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/player.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/records/data_vehicle.h"
#include "foundation/records/data_zone.h"
#include "gameplay/map/map_looper.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/home/ui_global_upgrade_item.h"
#include "services/standins/local_mediation.h"
#include "tests/screens/home_fixture.h"

namespace orvell {
namespace {

using UiHomeTest = HomeFixture;

// The ground sprite now laid under the scene. The zone test compares it by pointer with the zone's
// own sprite.
const Sprite* LaidGround() { return MapController::Instance->mapLooper->Ground(); }
const Sprite* GroundOf(int zone) { return MapController::Instance->zoneData->GetMapIcon(zone); }

TEST_F(UiHomeTest, ZoneArrowsStayWithinTheUnlockedZonesAndTheGroundFollowsTheZone) {
  Launch();
  Profile().maxMapUnlock = 3;
  // Marks the consent as already asked, since its dialog would otherwise open after the splash and
  // take the taps meant for the arrows.
  Application::Encrypted().SetBool(Constant::GDPR_SHOWED, true);
  ShowHome();
  Run(UiHome::kSplashSeconds);
  UiHome& home = Home();
  // If both zones had the same ground, the check that it changes would pass without anything being
  // laid again.
  ASSERT_NE(GroundOf(1), GroundOf(2)) << "the test needs zones of different grounds";

  struct Step {
    // Null for the first step, which checks the state on opening before any tap.
    const ui::Button* tap;
    int zone;
    bool previous;
    bool next;
  };
  // Walks up from zone 1 to zone 3, the last one unlocked, and back again. At either end one arrow
  // takes no taps; at zone 2 both do.
  for (const Step& step : {Step{nullptr, 1, false, true}, Step{home.NextZoneButton, 2, true, true},
                           Step{home.NextZoneButton, 3, true, false}, Step{home.PreviousZoneButton, 2, true, true},
                           Step{home.PreviousZoneButton, 1, false, true}}) {
    if (step.tap != nullptr) Tap(step.tap);
    SCOPED_TRACE(step.zone);
    EXPECT_EQ(TextOf(*home.textZone), fmt::format("Zone {}", step.zone));
    EXPECT_EQ(Tappable(home.PreviousZoneButton), step.previous);
    EXPECT_EQ(Tappable(home.NextZoneButton), step.next);
    EXPECT_EQ(LaidGround(), GroundOf(step.zone)) << "the ground is laid again for the zone shown";
    EXPECT_EQ(Profile().currentMap, step.zone);
  }
}

TEST_F(UiHomeTest, TheCoinCounterCountsToTheBalanceFromWhatItShows) {
  LaunchHome();
  // Written straight into the profile, so the counter takes 500 as its starting number when the
  // screen is shown instead of counting up to it.
  Profile().currentCoin = 500;
  ShowHome();
  const ui::Text& coins = *Home().textCoins;
  EXPECT_EQ(TextOf(coins), "500");

  ThePlayer().AddCoin(1500);
  EXPECT_EQ(TextOf(coins), "500") << "it counts, rather than jumping";
  Run(0.5);
  // The balance is now 500 + 1500 = 2000, and half a second must find the counter strictly between
  // the two.
  const int halfway = std::stoi(TextOf(coins));
  EXPECT_GT(halfway, 500);
  EXPECT_LT(halfway, 2000);

  ThePlayer().AddCoin(-1000);  // A change during the count starts from the number shown.
  Frame();
  // One frame moves the count only a little. A counter that began again from the old balance of
  // 2000 or from the new one of 1000 would jump, unless it happened to be near that number
  // already.
  EXPECT_NEAR(std::stoi(TextOf(coins)), halfway, 150);
  Run(1);
  EXPECT_EQ(TextOf(coins), "1000");
}

/// The health card, on a profile at that level of the upgrade and that many coins short of the next.
class UpgradeCardTest : public UiHomeTest {
 protected:
  // The level and the coins are set before the screen is shown, so that the card is filled from
  // them. Health(2, 1) gives a profile at level 2 with one coin less than the price of level 3,
  // and Health(2, 0) gives exactly that price.
  UiGlobalUpgradeItem& Health(int level, int coinsShort) {
    LaunchHome();
    Profile().currentCoin = Price(level + 1) - coinsShort;
    Profile().GlobalHpIncreaseLevel = level;
    ShowHome();
    return *Home().upgradeItems.at(0);
  }

  /// The coins of that level of an upgrade, as the game's data sets them.
  static int Price(int level) { return Player::GlobalUpgrade().GUCostMultiple * level; }
};

TEST_F(UpgradeCardTest, GainPriceAndMarkFollowTheProfile) {
  const UiGlobalUpgradeItem& card = Health(2, 1);
  EXPECT_EQ(card.UpgradeType, GolobalUpgrade::Hp_Increase);
  // The gain shown is ten percent for a level: 20 at level 2 and 30 at level 3. The price is for
  // the next level, not the one held.
  EXPECT_EQ(TextOf(*card.valueText), "+20%");
  EXPECT_EQ(TextOf(*card.costText), std::to_string(Price(3)));
  EXPECT_TRUE(Shown(*card.iconAds)) << "too few coins: the tap plays an advert";
  EXPECT_FALSE(Shown(*card.iconCost));

  // No refresh is awaited after this: the card must follow the change of coins at once.
  ThePlayer().AddCoin(1);  // Exactly the price.
  EXPECT_TRUE(Shown(*card.iconCost));
  EXPECT_FALSE(Shown(*card.iconAds));
}

TEST_F(UpgradeCardTest, ALevelIsPaidWithCoinsThatCoverItsPrice) {
  UiGlobalUpgradeItem& card = Health(2, 0);
  Tap(card.buyButton);
  EXPECT_EQ(Profile().GlobalHpIncreaseLevel, 3);
  EXPECT_EQ(Profile().currentCoin, 0);
  EXPECT_EQ(Profile().totalCoinSpend, Price(3));
  EXPECT_EQ(TextOf(*card.valueText), "+30%");
  EXPECT_EQ(TextOf(*card.costText), std::to_string(Price(4)));
  // The purchase leaves no coins, so the card goes straight over to its advert mark for the next
  // level.
  EXPECT_TRUE(Shown(*card.iconAds));
  EXPECT_EQ(Profile().GlobalAttackIncreaseLevel, 0) << "only the card's own upgrade";
}

TEST_F(UpgradeCardTest, ShortOfCoinsALevelComesOnlyFromAWatchedAdvert) {
  UiGlobalUpgradeItem& card = Health(2, 1);
  // The failing case comes first, on the same profile, so that the level gained below can only
  // come from the advert that counts as watched.
  Device::SetReachable(false);  // No advert can be shown.
  Tap(card.buyButton);
  EXPECT_EQ(Profile().GlobalHpIncreaseLevel, 2);
  EXPECT_EQ(Profile().currentCoin, Price(3) - 1) << "never charged";

  Device::SetReachable(true);
  SDKKVManager::Instance->IsTestNoAds = true;  // Every advert counts as watched to its end.
  Tap(card.buyButton);
  EXPECT_EQ(Profile().GlobalHpIncreaseLevel, 3);
  // The balance is still one coin short of level 3, just as before, although the level has been
  // given.
  EXPECT_EQ(Profile().currentCoin, Price(3) - 1) << "the advert's level is free";
  EXPECT_EQ(TextOf(*card.costText), std::to_string(Price(4)));
}

TEST_F(UiHomeTest, PlayDoesNothingForTwoSecondsAfterTheScreenHasOpened) {
  LaunchHome();
  ShowHome();
  // The first tap falls within the two seconds. The state is read again 0.4 s later to catch a tap
  // that was only delayed.
  Run(1.5);
  Tap(Home().PlayButton);
  EXPECT_EQ(TheRun().State(), GameState::MainUi) << "ignored, not queued";
  Run(0.4);
  EXPECT_EQ(TheRun().State(), GameState::MainUi);
  Tap(Home().PlayButton);
  EXPECT_EQ(TheRun().State(), GameState::Gameplay);
  EXPECT_EQ(TheRun().CurrentGameplayType(), GameType::Campaign);
}

TEST_F(UiHomeTest, TheWeaponShownIsTheSelectedVehiclesOwn) {
  LaunchHome();
  const ui::Image& weapon = *Home().gunIcon;
  // Without the null checks here and below, two missing sprites would compare as equal and prove
  // nothing.
  ASSERT_NE(SkillController::GetActiveSprite(EActiveSkill::Machine_Gun), nullptr);
  EXPECT_EQ(weapon.sprite, SkillController::GetActiveSprite(EActiveSkill::Machine_Gun));
  const Sprite* flames = SkillController::GetActiveSprite(EActiveSkill::Flame_Gun);
  ASSERT_NE(flames, nullptr);
  ThePlayer().SelectCar(EVehicleType::Flame_Gun_Vehicle);
  EXPECT_NE(weapon.sprite, flames) << "it follows the garage's selection, not every change of vehicle";
  // The event makes the screen read the selected vehicle again; selecting the car did not do so by
  // itself.
  Events::Emit(Constant::ON_CHANGE_TANK);
  EXPECT_EQ(weapon.sprite, flames);
}

TEST_F(UiHomeTest, ARunLongerThanThreeMinutesMayBeFollowedByTheRatingPrompt) {
  struct Case {
    GameType type;
    int seconds;
    bool allowed;
    bool prompted;
  };
  // The last three rows each break one condition of the prompt: 180 seconds is not longer than
  // three minutes, a tutorial does not count, and the manager's permission is off.
  for (const Case& run : {Case{GameType::Campaign, 181, true, true}, Case{GameType::Endless, 181, true, true},
                          Case{GameType::Campaign, 180, true, false}, Case{GameType::Tutorial, 181, true, false},
                          Case{GameType::Campaign, 181, false, false}}) {
    SCOPED_TRACE(fmt::format("{} {} s, allowed {}", EnumName(run.type), run.seconds, run.allowed));
    LaunchHome();
    EXPECT_FALSE(Rate().IsOpen()) << "not at start-up";
    TheRun().StartGame(run.type);
    Home().Hide();
    Run(0.3);
    // Sets the time played directly instead of running three minutes of game. It has to be in
    // place before ReturnHome, after which the prompt may open.
    TheRun().currentTimePlay = run.seconds;
    TheRun().SetState(GameState::MainUi);
    Screens().canShowRate = run.allowed;
    Screens().ReturnHome();
    Run(0.3);
    EXPECT_EQ(Rate().IsOpen(), run.prompted);
  }
}

TEST_F(UiHomeTest, BackFromTheTutorialTheHomeScreenCallsTheTutorialsNextStepTwoSecondsAfterOpening) {
  for (const GameType type : {GameType::Tutorial, GameType::Campaign}) {
    SCOPED_TRACE(EnumName(type));
    LaunchHome();
    int steps = 0;
    // Declared inside the loop, so each type of run has its own listener and its own count.
    const Tracked listener;
    Events::Listen(Constant::TUT_ON_UI_INIT_DONE, listener, [&steps] { ++steps; });
    TheRun().StartGame(type);
    Home().Hide();  // The tutorial's first tap leaves the home screen.
    Run(0.3);
    TheRun().SetState(GameState::MainUi);
    Screens().ReturnHome();
    // Stops just short of the two seconds, and the next 0.2 s carries the run past them to 2.1 s.
    // The campaign goes through the same wait to show that the step belongs to the tutorial alone.
    Run(1.9);  // The home screen opens at once: it has no animation.
    EXPECT_EQ(steps, 0);
    Run(0.2);
    EXPECT_EQ(steps, type == GameType::Tutorial ? 1 : 0);
  }
}

TEST_F(UiHomeTest, MarkersShowWhatIsDueAndFollowItEachSecond) {
  LaunchHome();
  const UiHome& home = Home();
  EXPECT_TRUE(Shown(*home.luckyWheelNoti)) << "the free spin is due";
  EXPECT_TRUE(Shown(*home.dailyLoginNoti)) << "today's gift is not taken";
  EXPECT_TRUE(Shown(*home.shopNoti)) << "the shop's adverts are off cool-down";
  EXPECT_TRUE(Shown(*home.vehicleNoti)) << "an advert vehicle still wants its adverts";

  Profile().SetNextFreeWheel();
  Profile().SetReceivedDailyLoginGift();
  // All four shop instants have to lie ahead, since a single one that is due keeps the shop's
  // marker lit.
  for (UtcTime* next : {&Profile().nextCoin1, &Profile().nextCoin2, &Profile().nextChest1, &Profile().nextChest2}) {
    *next = Time::Utc() + std::chrono::hours(1);
  }
  // Brings every vehicle unlocked by adverts up to the number it asks for; one left short would
  // keep the vehicle marker lit.
  for (const auto& [type, vehicle] : CarController::Instance->dataVehicle->VehicleDict) {
    if (vehicle.UnlockType != EUnlockType::Ads) continue;
    ThePlayer().GetAdsCount(type);  // Makes the profile's count.
    (*Profile().vehicleAds)[type] = vehicle.ValueUnlock;
  }
  // These values were written without any event, so the markers can change only when the screen
  // looks at them again.
  Tick();
  EXPECT_FALSE(Shown(*home.luckyWheelNoti));
  EXPECT_FALSE(Shown(*home.dailyLoginNoti));
  EXPECT_FALSE(Shown(*home.shopNoti));
  EXPECT_FALSE(Shown(*home.vehicleNoti));

  // The instant is now, not in the past, which shows that a cool-down is over at the very moment
  // it ends.
  Profile().nextChest2 = Time::Utc();
  Tick();
  EXPECT_TRUE(Shown(*home.shopNoti)) << "one shop advert off cool-down is enough";
}

TEST_F(UiHomeTest, TheConsentIsAskedOnceEverAfterTheFirstSplash) {
  Launch();
  const UiHome& home = Home();
  EXPECT_TRUE(Shown(*home.startScene));
  // The splash lasts a little over two seconds, so the dialog is looked for once before its end
  // and once after.
  Run(2);
  EXPECT_FALSE(Shown(*home.gdprPopup)) << "not before the splash has gone";
  Run(0.3);
  EXPECT_FALSE(Shown(*home.startScene));
  ASSERT_TRUE(Shown(*home.gdprPopup));
  EXPECT_TRUE(Application::Encrypted().Has(Constant::GDPR_SHOWED)) << "noted before any answer";
  // Two separate keys: one notes that the question was shown, the other holds the answer and is
  // absent until a button is tapped.
  EXPECT_FALSE(Application::Encrypted().Has(Constant::CONSENT_SETUP));

  Tap(home.gdprDenyButton);
  Run(0.3);
  EXPECT_FALSE(Shown(*home.gdprPopup));
  EXPECT_FALSE(Constant::ACTIVE_CONSENT());
  EXPECT_FALSE(dynamic_cast<LocalMediation&>(*PlatformServices::Current().mediation).Consent())
      << "the answer reaches the mediation at once";

  // Hides and shows the screen within the same launch, to tell a second showing from a new start.
  Home().Hide();
  Run(0.3);
  Home().Show();
  EXPECT_FALSE(Shown(*home.startScene)) << "the splash covers only a launch's first showing";
}

TEST_F(UiHomeTest, WhileTheConsentIsAskedOnlyItsOwnButtonsTakeTaps) {
  Launch();
  // Long enough for the splash to go and the dialog to open.
  Run(3);
  const SceneObject& consent = *Home().gdprPopup;
  ASSERT_TRUE(Shown(consent));
  const std::vector<ui::TappableButton> tappable = ui::TappableButtons();
  // An empty list would let the loop below pass without having checked a button.
  EXPECT_FALSE(tappable.empty());
  for (const ui::TappableButton& button : tappable) {
    EXPECT_TRUE(button.button->Object().IsWithin(consent)) << button.name << " takes taps over the consent";
  }
}

TEST_F(UiHomeTest, ALaunchAfterAnUnansweredConsentDoesNotAskAgain) {
  Launch();
  Run(3);
  ASSERT_TRUE(Shown(*Home().gdprPopup));
  // Launches again with the question still open, as when the player leaves the game without
  // answering.
  Launch();
  EXPECT_TRUE(Shown(*Home().startScene));
  Run(3);
  EXPECT_FALSE(Shown(*Home().startScene));
  EXPECT_FALSE(Shown(*Home().gdprPopup));
  EXPECT_TRUE(Constant::ACTIVE_CONSENT()) << "no answer counts as consent";
}

TEST_F(UiHomeTest, AcceptingTheConsentKeepsTheAnswer) {
  Launch();
  Run(3);
  Tap(Home().gdprAcceptButton);
  // The default is false, so a missing answer fails here as surely as a refusal.
  EXPECT_TRUE(Application::Encrypted().GetBool(Constant::CONSENT_SETUP, false));
  EXPECT_TRUE(dynamic_cast<LocalMediation&>(*PlatformServices::Current().mediation).Consent());
}

TEST_F(UiHomeTest, ThePrivacyPolicyIsAWebPageOfTheContent) {
  Launch();
  EXPECT_TRUE(Home().privacyPolicyUrl.starts_with("https://example.com/")) << Home().privacyPolicyUrl;
}

TEST_F(UiHomeTest, TheMoreGamesButtonShowsOnlyWhenTheRemoteConfigurationAllowsIt) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    // Written before the launch, so that the new launch finds this configuration.
    Write("remote_config.json", allowed ? R"({"ActiveMoreGames": true})" : "{}");
    Launch();
    // The button is checked only after analytics has started and the home screen has been shown
    // again.
    RunUntilAnalyticsStarts();
    ShowHome();
    EXPECT_EQ(Shown(*Home().buttonMoreGame), allowed);
  }
}

TEST_F(UiHomeTest, AHiddenHomeScreenNoLongerFollowsTheProfile) {
  LaunchHome();
  Home().Hide();
  // Lets the hide finish first, so the changes below reach a screen that is fully hidden.
  Run(0.3);
  ThePlayer().AddCoin(700);
  ThePlayer().NextLevel();
  // Covers more than one second, so a refresh still running once a second would be caught as well
  // as a counter still listening for coins.
  Run(1.2);
  EXPECT_EQ(TextOf(*Home().textCoins), "0");
}

TEST_F(UiHomeTest, DeveloperToolsShowOnlyInDeveloperModeAndGiveCoinsAndAZone) {
  LaunchHome();
  EXPECT_FALSE(Shown(*Home().hackObj));
  // Set straight on the manager with nothing announced, so the tools appear only at the next
  // refresh.
  Screens().tester = true;
  Tick();
  ASSERT_TRUE(Shown(*Home().hackObj)) << "the switch is read again each second";
  Tap(Home().hackCoin->Get<ui::Button>());
  Tap(Home().hackLevel->Get<ui::Button>());
  EXPECT_EQ(Profile().currentCoin, 1'000'000);
  EXPECT_EQ(Profile().maxMapUnlock, 2);
  // The zone tool does more than unlock: starting from zone 1, the screen moves on to the newly
  // unlocked zone 2.
  EXPECT_EQ(TextOf(*Home().textZone), "Zone 2");
}

}  // namespace
}  // namespace orvell
