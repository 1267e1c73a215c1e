/*
 * Takes a campaign run through its screens: the HUD, the pause, the revive offer and the win and
 * lose popups. The base fixture starts the run; tests then write its counters or the player's
 * state directly and emit events, tap buttons or call ShowPopupEndGame() to see the screens
 * respond. Several of these popups hold the time scale at 0 while their own countdowns and
 * animations go on, so waits are in real time and the scale is checked once they close. Waits come
 * in pairs around a deadline, one just short of it and one just past it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/events.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constant.h"
#include "foundation/equipment.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/garage/popup_equipment_info.h"
#include "screens/garage/ui_equipment_item.h"
#include "screens/run/ui_die.h"
#include "screens/run/ui_in_game.h"
#include "screens/run/ui_pause_in_game.h"
#include "screens/run/ui_pause_skill_slot.h"
#include "screens/run/ui_popup_lose.h"
#include "screens/run/ui_popup_win.h"
#include "tests/screens/screens_fixture.h"

namespace orvell {
namespace {

class RunScreensTest : public ScreensFixture {
 protected:
  // The order matters: the base writes the advert settings to the data folder, StartScreens()
  // builds the engine on that folder and spawns the managers, and StartGame() needs those
  // managers.
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens();
    Game().StartGame(GameType::Campaign);
  }

  static UIInGame& Hud() { return *Screens().uIInGame; }
  static UIPauseInGame& Pause() { return *Screens().uIPauseInGame; }
  static UIDie& Revive() { return *Screens().uIDie; }
  static UIPopupWin& Win() { return *Screens().uIPopupWin; }
  static UIPopupLose& Lose() { return *Screens().uIPopupLose; }
  // The result popups hold some buttons as scene objects; the object passed in must carry a
  // Button.
  static ui::Button& ButtonOn(const SceneObject& object) { return *object.Get<ui::Button>(); }

  static UIBase& Choice() { return *Screens().uISelectSkill; }
  /// The run's level-ups so far: each one raises the run level and opens the skill choice.
  static int LevelUps() { return Game().CurrentLevel() - 1; }

  // Sends the gain as the game's event, so the HUD does the counting. The float parameter makes
  // GainExp(10) emit a float too.
  static void GainExp(float exp) { Events::Emit(Constant::ON_RECEVICE_EXP, exp); }

  // Sets only the totals of the run and does not end it. Call it before ShowPopupEndGame(), whose
  // popup shows and pays these numbers.
  void EndRunWith(int coins, int kills, int seconds) {
    Game().currentCoinCount = coins;
    Game().currentKillCount = kills;
    Game().currentTimePlay = seconds;
  }
};

TEST_F(RunScreensTest, TheHudStartsEachRunAfresh) {
  EXPECT_TRUE(Hud().IsOpen());
  EXPECT_EQ(Shown(*Hud().textLevel), "LV.1");
  EXPECT_EQ(Shown(*Hud().textCount), "00:00");
  EXPECT_EQ(Hud().nextExpLevel, 10);
  Game().currentKillCount = 7;
  Game().currentCoinCount = 12;
  Events::Emit(Constant::ON_ENEMY_DIE);
  // The coin text shows the run's total of 12, not the 5 that the event carries.
  Events::Emit(Constant::ON_COINS_CHANGE_IN_GAME, 5);
  EXPECT_EQ(Shown(*Hud().textKill), "7");
  EXPECT_EQ(Shown(*Hud().textCoin), "12");
  GainExp(5);
  // 5 of the 10 that level 1 needs fill half of the bar's full width.
  EXPECT_FLOAT_EQ(Hud().expBar->Size().x, Hud().xpBarRect / 2);
}

TEST_F(RunScreensTest, AGainThatFillsTheLevelLevelsUpOnceAndBanksWhatComesUntilTheRunPlaysAgain) {
  Game().lockExp = true;  // Only the gains of the test: the run's first orbs are left on the ground.
  GainExp(10);            // Exactly the room left.
  EXPECT_EQ(LevelUps(), 1);
  EXPECT_TRUE(Choice().IsOpen());
  EXPECT_EQ(Shown(*Hud().textLevel), "LV.2");
  EXPECT_FLOAT_EQ(Hud().currentExp, 0);
  EXPECT_FLOAT_EQ(Hud().nextExpLevel, 20);  // Level 2 needs 20.

  // The choice is still open, so the 7 wait in cachedExp, and half a second of frames does not
  // move them.
  GainExp(7);
  Run(0.5);
  EXPECT_FLOAT_EQ(Hud().currentExp, 0);
  EXPECT_FLOAT_EQ(Hud().cachedExp, 7);
  Choice().Hide();
  // Time for the choice to close and the run to play again; the banked 7 then count, and stay
  // below the 20 that level 2 needs.
  Run(0.4);
  EXPECT_FLOAT_EQ(Hud().currentExp, 7);
  EXPECT_FLOAT_EQ(Hud().cachedExp, 0);
  EXPECT_EQ(LevelUps(), 1);
}

TEST_F(RunScreensTest, AGainAcrossTwoThresholdsGivesTheSecondLevelOnlyAfterTheFirstChoiceCloses) {
  GainExp(45);  // Levels 1 and 2 need 10 and 20.
  EXPECT_EQ(LevelUps(), 1);
  // 45 less the 10 of level 1. The 35 left would already pay for level 2, but that level waits
  // while the first choice is open.
  EXPECT_FLOAT_EQ(Hud().currentExp, 35);
  Run(0.5);
  EXPECT_EQ(LevelUps(), 1);
  Choice().Hide();
  Run(0.4);
  EXPECT_EQ(LevelUps(), 2);
  EXPECT_EQ(Shown(*Hud().textLevel), "LV.3");
  EXPECT_FLOAT_EQ(Hud().currentExp, 0);
  // 35 less the 20 of level 2 leaves 15, banked because the second level-up has opened a choice
  // again.
  EXPECT_FLOAT_EQ(Hud().cachedExp, 15);
}

TEST_F(RunScreensTest, GivingUpOpensTheLosePopupOnlyOnceThePauseHasClosed) {
  Screens().PauseGame();
  Run(0.3);
  // Giving up takes two taps, the home button for the question and the quit button for the answer.
  // The waits between them let each panel settle before the hit test looks for its button.
  Tap(*Pause().buttonHome);
  Run(0.3);
  Tap(*Pause().buttonQuit);
  // Checked right after the tap, before the pause has had time to close: the lose popup must not
  // come up over it.
  EXPECT_FALSE(Lose().Object().IsActive());
  Run(0.3);
  EXPECT_FALSE(Pause().Object().IsActive());
  EXPECT_TRUE(Lose().IsOpen());
  // The lose popup holds time, though the pause that opened it has closed.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Game().State(), GameState::Pause);
}

TEST_F(RunScreensTest, ResumingFromThePauseOpensNothingAndLetsTheRunPlay) {
  Screens().PauseGame();
  Run(0.3);
  Tap(*Pause().buttonResume);
  Run(0.3);
  EXPECT_FALSE(Pause().Object().IsActive());
  EXPECT_FALSE(Lose().Object().IsActive());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Game().State(), GameState::Gameplay);
}

TEST_F(RunScreensTest, TheBackKeyClosesTheGiveUpQuestionBeforeThePause) {
  Screens().PauseGame();
  Run(0.3);
  Tap(*Pause().buttonHome);
  Run(0.3);
  // A one-frame press closes the question only. The key is released before the next press, which
  // then reaches the pause.
  Input::Current().SetBackHeld(true);
  Frames();
  Input::Current().SetBackHeld(false);
  Run(0.3);
  EXPECT_FALSE(Pause().popupConfirmAnim->Object().IsActive());
  EXPECT_TRUE(Pause().IsOpen());
  // Held for about six frames this time, and still it only closes the pause and does not count as
  // giving up.
  HoldBack(0.1);
  Run(0.3);
  EXPECT_FALSE(Pause().Object().IsActive());
  EXPECT_FALSE(Lose().Object().IsActive());
}

TEST_F(RunScreensTest, ThePauseShowsEachSettingThatIsOff) {
  Screens().PauseGame();
  Run(0.3);
  // The icon marks the setting as off, so it is hidden while music is on, as it is in a new
  // profile.
  EXPECT_FALSE(Pause().IconMusicOff->IsActive());
  Tap(*Pause().buttonMusic);
  EXPECT_TRUE(Pause().IconMusicOff->IsActive());
  EXPECT_FALSE(Player::Instance->GetMusicSetting());
}

// Puts the vehicle in its dying state with no free revive and one revive by advert. As `dieing` is
// set here, being alive again is the sign of a revive. Revivals() therefore gives 0 or 1 and
// cannot tell one revive from two; tests that care about a second one set `dieing` again or look
// at the two counters.
class ReviveTest : public RunScreensTest {
 protected:
  void SetUp() override {
    RunScreensTest::SetUp();
    Player& vehicle = *Player::Instance;
    vehicle.revivalCount = 0;
    vehicle.adsRevieCount = 1;
    vehicle.dieing = true;
  }

  /// Revives that the vehicle has had.
  static int Revivals() { return Player::Instance->IsAlive() ? 1 : 0; }
};

TEST_F(ReviveTest, WithNoFreeReviveOnlyTheAdvertIsOfferedAndTheCountdownEndsTheRunAfterNineSteps) {
  Screens().ShowPopupDie();
  EXPECT_FALSE(Revive().buttonFreeRive->Object().IsActive());
  EXPECT_TRUE(Revive().buttonRivaAds->Object().IsActive());
  EXPECT_EQ(Shown(*Revive().textCountDown), "9");
  // Nine steps in 9.9 s make 1.1 s a step, so at 1.15 s exactly one has passed and "9" has become
  // "8".
  Run(1.15);
  EXPECT_EQ(Shown(*Revive().textCountDown), "8");
  // Stops at 9.8 s, a tenth before the count ends; the 0.2 s below then carry it past the end.
  Run(9.9 - 1.15 - 0.1);
  EXPECT_FALSE(Lose().Object().IsActive());
  Run(0.2);
  EXPECT_TRUE(Lose().IsOpen());
  Run(0.3);
  EXPECT_FALSE(Revive().Object().IsActive());
  EXPECT_EQ(Time::Scale(), 0);  // The lose popup still holds it.
  EXPECT_EQ(Revivals(), 0);
}

TEST_F(ReviveTest, AFreeReviveRevivesOnceAndLetsTheRunPlay) {
  // Set before the popup shows, as the free revive takes the place of the advert button.
  Player::Instance->revivalCount = 1;
  Screens().ShowPopupDie();
  Run(0.3);
  EXPECT_TRUE(Revive().buttonFreeRive->Object().IsActive());
  EXPECT_FALSE(Revive().buttonRivaAds->Object().IsActive());
  Revive().OnClicked();
  Player::Instance->dieing = true;  // A second tap while it closes must not spend another.
  Revive().OnClicked();
  Run(0.3);
  // 0 and not -1: the second click spent nothing, and the revive by advert was left alone.
  EXPECT_EQ(Player::Instance->revivalCount, 0);
  EXPECT_EQ(Player::Instance->adsRevieCount, 1);
  EXPECT_FALSE(Revive().Object().IsActive());
  EXPECT_EQ(Time::Scale(), 1);
  // Longer than the whole 9.9 s count, so a countdown that outlived the revive would have opened
  // the lose popup by now.
  Run(12);
  EXPECT_FALSE(Lose().Object().IsActive());
}

TEST_F(ReviveTest, TheCountdownStandsStillWhileItsAdvertPlaysAndAFinishedAdvertRevives) {
  Screens().ShowPopupDie();
  // Eight steps of 1.1 s end at 8.8 s, which leaves "1" and one second to go.
  Run(8.9);  // The last step: "1".
  EXPECT_EQ(Shown(*Revive().textCountDown), "1");
  Tap(*Revive().buttonRivaAds);
  ASSERT_NE(AdvertCard::Current(), nullptr);
  // Four seconds against the one second left: a count that ran on behind the advert would have
  // ended the run.
  Run(4);
  EXPECT_FALSE(Lose().Object().IsActive());
  FinishAdvert();
  Run(0.3);
  EXPECT_EQ(Revivals(), 1);
  EXPECT_EQ(Player::Instance->adsRevieCount, 0);
  EXPECT_FALSE(Revive().Object().IsActive());
  EXPECT_FALSE(Lose().Object().IsActive());
}

TEST_F(ReviveTest, ASkippedAdvertRevivesNothingAndTheCountdownGoesOnOnceItsOutcomeIsSettled) {
  Screens().ShowPopupDie();
  Run(0.3);
  Tap(*Revive().buttonRivaAds);
  SkipAdvert();
  // The skip alone decides nothing yet: a second later the popup is still up and the vehicle still
  // dying.
  Run(1);
  EXPECT_EQ(Revivals(), 0);
  EXPECT_TRUE(Revive().IsOpen());
  Run(30);  // A reward may come late; past that wait, the count runs out.
  EXPECT_TRUE(Lose().IsOpen());
  EXPECT_EQ(Revivals(), 0);
}

TEST_F(ReviveTest, ARewardThatArrivesAfterItsRunHasEndedDoesNothing) {
  Screens().ShowPopupDie();
  Run(0.3);
  Tap(*Revive().buttonRivaAds);
  // The run is left with its advert still on screen, and a new one starts before that advert is
  // watched to its end.
  Screens().ReturnHome();
  Run(0.5);
  Game().StartGame(GameType::Campaign);
  Player::Instance->dieing = true;  // So that a revive on the new run would show.
  FinishAdvert();
  Run(0.5);
  EXPECT_EQ(Revivals(), 0);
  EXPECT_FALSE(Revive().Object().IsActive());

  // Nor does it act on a later showing of the same popup.
  Screens().ShowPopupDie();
  Run(0.3);
  Tap(*Revive().buttonRivaAds);
  // The popup is closed and shown again under the same advert. Its reward belongs to the first
  // showing, so the second stays open and the vehicle stays dying.
  Revive().Hide();
  Run(0.3);
  Screens().ShowPopupDie();
  FinishAdvert();
  EXPECT_EQ(Revivals(), 0);
  EXPECT_TRUE(Revive().IsOpen());
}

TEST(UIPopupLoseMultiple, TheShorterTheRunTheLargerTheAdvertsMultiple) {
  // Each threshold is tried on both sides and belongs to the longer run: 179 s still gives 10,
  // while 180 s gives 5. The same holds at 300 and 540.
  const std::pair<int, int> cases[] = {{0, 10}, {179, 10}, {180, 5}, {299, 5}, {300, 3}, {539, 3}, {540, 2}};
  for (const auto& [seconds, multiple] : cases) EXPECT_EQ(UIPopupLose::MultipleFor(seconds), multiple) << seconds;
}

TEST_F(RunScreensTest, TheClosingButtonShowsAfterThreeRealSecondsWhileTimeStandsStill) {
  // 200 s lies between 180 and 299, which makes the advert's multiple x5 below.
  EndRunWith(40, 9, 200);
  Game().ShowPopupEndGame(false);
  // 2.9 s and then 3.1 s enclose the three seconds. Time stands still here, so a wait in game time
  // would never end.
  Run(2.9);
  EXPECT_FALSE(Lose().noThanks->IsActive());
  EXPECT_EQ(Shown(*Lose().noThanksText), "NO THANKS");
  Run(0.2);
  EXPECT_TRUE(Lose().noThanks->IsActive());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Shown(*Lose().textMultiple), "x5");
  EXPECT_EQ(Shown(*Lose().textCoin), "40");
  EXPECT_EQ(Shown(*Lose().textKillCount), "9");
}

TEST_F(RunScreensTest, TheClosingTapPaysTheRunOnceAndEndsIt) {
  EndRunWith(40, 9, 200);
  // Taken before the popup opens, so the checks measure only what this run pays.
  const int coins = Player::Instance->currentCoin();
  const int kills = Player::Instance->playerData.totalEnemyKill;
  Game().ShowPopupEndGame(false);
  Run(3.2);
  Tap(ButtonOn(*Lose().noThanks));
  Tap(ButtonOn(*Lose().noThanks));
  // A third try past the buttons: the direct call skips the hit test, so the popup itself must
  // remember that it has paid.
  Lose().TakeReward();
  EXPECT_EQ(Player::Instance->currentCoin(), coins + 40);
  EXPECT_EQ(Player::Instance->playerData.totalEnemyKill, kills + 9);
  EXPECT_EQ(Game().State(), GameState::MainUi);
  Run(1);
  EXPECT_FALSE(Lose().Object().IsActive());
  EXPECT_FALSE(Hud().Object().IsActive());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunScreensTest, TheWinCountsTheCoinsUpInRealTimeAndTheAdvertMultipliesTheRunsCoins) {
  EndRunWith(50, 3, 600);
  const int coins = Player::Instance->currentCoin();
  Game().ShowPopupEndGame(true);
  EXPECT_EQ(Shown(*Win().textCoin), "0");
  Run(0.5);
  // Some way into the count-up, the number shown is strictly between 0 and the run's 50.
  const int midway = Win().currentCoin;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 50);
  // An advert's reward during the count-up multiplies the run's coins, not the number shown.
  Win().DoubleReward();
  // The panel lies over the popup while the coins count and keeps taps from its buttons.
  EXPECT_TRUE(Win().blockPanel->IsActive());
  Run(1);
  Tap(ButtonOn(*Win().noThanks));  // The count holds taps off.
  EXPECT_EQ(Player::Instance->currentCoin(), coins);
  Run(1.2);
  // Twice the run's 50. Multiplying the number on screen at the time of the reward would have
  // given less.
  EXPECT_EQ(Shown(*Win().textCoin), "100");
  EXPECT_FALSE(Win().blockPanel->IsActive());
  EXPECT_EQ(Shown(*Win().noThanksText), "RETURN HOME");
  Run(1);
  Tap(ButtonOn(*Win().noThanks));
  EXPECT_EQ(Player::Instance->currentCoin(), coins + 100);
}

TEST_F(RunScreensTest, AClosingTapDuringTheCountPaysTheWholeRun) {
  EndRunWith(50, 3, 600);
  const int coins = Player::Instance->currentCoin();
  Game().ShowPopupEndGame(true);
  Run(0.3);
  // Called directly, as a tap would not get through during the count. The pay must be the run's
  // 50, not the part counted so far.
  Win().TakeReward();
  EXPECT_EQ(Player::Instance->currentCoin(), coins + 50);
  // Lets the rest of the count-up go by, which must not pay a second time.
  Run(1);
  EXPECT_EQ(Player::Instance->currentCoin(), coins + 50);
}

TEST_F(RunScreensTest, AWatchedAdvertMultipliesTheLoseCoinsOnce) {
  // 100 s is under 180, so the advert multiplies by 10 and the 20 coins become 200.
  EndRunWith(20, 3, 100);
  const int coins = Player::Instance->currentCoin();
  Game().ShowPopupEndGame(false);
  Run(0.3);
  Tap(ButtonOn(*Lose().RewardButton));
  FinishAdvert();
  EXPECT_FALSE(Lose().RewardButton->IsActive());
  Lose().DoubleReward();  // A second reward changes nothing.
  // Covers the new count-up and brings the popup past the three seconds after which its closing
  // button shows.
  Run(2.5);
  EXPECT_EQ(Shown(*Lose().textCoin), "200");
  Tap(ButtonOn(*Lose().noThanks));
  EXPECT_EQ(Player::Instance->currentCoin(), coins + 200);
}

TEST_F(RunScreensTest, TheTutorialsWinOffersOnlyReturningHomeAtOnce) {
  Game().StartGame(GameType::Tutorial);
  Game().ShowPopupEndGame(true);
  // Checked without a single frame in between: the tutorial's win has no three-second wait.
  EXPECT_TRUE(Win().noThanks->IsActive());
  EXPECT_FALSE(Win().RewardButton->IsActive());
  EXPECT_EQ(Shown(*Win().noThanksText), "RETURN HOME");
}

TEST_F(RunScreensTest, ALostCampaignRunBeatsItsRecordOnlyByLastingLonger) {
  Player::Instance->AddRecord(120);
  // Equal to the record of 120 s, so no new record; the text "02:00" is that same time.
  EndRunWith(0, 0, 120);
  Game().ShowPopupEndGame(false);
  Run(0.3);
  EXPECT_FALSE(Lose().newRecord->IsActive());
  EXPECT_EQ(Shown(*Lose().texthighest), "BEST: 02:00");
  EXPECT_EQ(Shown(*Lose().textZone), "ZONE 1");
  Lose().Hide();
  Run(0.3);

  Game().StartGame(GameType::Campaign);  // A run has one result: the next one is another run's.
  // One second more than the record is enough.
  Game().currentTimePlay = 121;
  Game().ShowPopupEndGame(false);
  Run(0.3);
  EXPECT_TRUE(Lose().newRecord->IsActive());
  // The record is kept by zone number, and this run was in zone 1.
  EXPECT_EQ(*Player::Instance->playerData.dataZoneRecord->Find(1), 121);
}

TEST_F(RunScreensTest, TheResultBackgroundGrowsWithTheDroppedItemsWhoseCellsShowTheirDetails) {
  EndRunWith(0, 0, 10);
  Game().ShowPopupEndGame(false);
  Run(0.3);
  // The height without items is the baseline. It follows the same sum as the height with items: a
  // fixed part plus the height of the item area.
  const float empty = Lose().bgRect->Size().y;
  EXPECT_FLOAT_EQ(empty, Lose().startRectY + Lose().equipmentRect->Size().y);
  Lose().Hide();
  Run(0.3);

  Game().StartGame(GameType::Campaign);
  const auto& catalogue = EquipmentController::Instance->dataBaseEquipment;
  // Six copies of one catalogue item, so each cell can be compared with the first entry of the
  // drop list.
  for (int i = 0; i < 6; ++i) Game().lstEquipmentDrop.emplace_back(catalogue->dataEquipment.begin()->second);
  Game().ShowPopupEndGame(false);
  Run(0.3);
  ASSERT_EQ(Lose().lstEquipmentItems.size(), 6U);
  for (const Handle<UIEquipmentItem>& cell : Lose().lstEquipmentItems) {
    EXPECT_TRUE(cell->ShowsItem());
    EXPECT_EQ(cell->cachedEquip->EquipmentBase.BaseEquipType,
              Game().ListEquipDrop().front().EquipmentBase.BaseEquipType);
  }
  EXPECT_GT(Lose().bgRect->Size().y, empty);
  EXPECT_FLOAT_EQ(Lose().bgRect->Size().y, Lose().startRectY + Lose().equipmentRect->Size().y);

  // A dropped item's cell opens its details, as a cell of the garage does, but offers no use.
  SceneObject& details = Instantiate(*content->FindTemplate("EquipmentInfoPopup"), &Screens().Object());
  const auto& info = *details.Get<PopupEquipmentInfo>();
  // The popup is made by hand here and has to be registered with the UIManager before the tap, so
  // that the cell can open it.
  Screens().popupEquipmentInfo = Handle<UIBase>(details.Get<PopupEquipmentInfo>());
  Tap(*Lose().lstEquipmentItems.front()->interactiveButton);
  Run(0.3);
  ASSERT_TRUE(info.IsOpen());
  EXPECT_FALSE(info.buttonUse->Object().IsActive());
}

}  // namespace
}  // namespace orvell

namespace orvell {
namespace {

// The two ObjectOf() overloads let one counting lambda take lists of scene objects as well as
// lists of components.
class HudExtrasTest : public RunScreensTest {
 protected:
  static const SceneObject& ObjectOf(const SceneObject& object) { return object; }
  static const SceneObject& ObjectOf(const Component& component) { return component.Object(); }
};

TEST_F(HudExtrasTest, ThePauseShowsEachHeldSkillsLevelsAndNothingInAnEmptySlot) {
  SkillController& skills = *SkillController::Instance;
  // Writes the held skills straight into the controller, in place of whatever the run started
  // with, so the slots have known contents: two weapons and no passives.
  skills.activeSkillList = {"Machine_Gun", "Machine_Gun_Evole"};
  skills.passiveSkillList.clear();
  skills.dicStringCurrentSkill["Machine_Gun"] = 3;
  skills.dicStringCurrentSkill["Machine_Gun_Evole"] = 1;
  Screens().PauseGame();
  Run(0.3);
  // Slots are found by name and numbered from 1, in the order of the skill lists.
  const auto slot = [](std::string_view row, int index) -> UIPauseSkillSlot& {
    return *Pause().Object().Find(row)->Find(fmt::format("Slot{}", index))->Get<UIPauseSkillSlot>();
  };
  const auto shown = [](const auto& list) {
    return std::ranges::count_if(list, [](const auto& each) { return ObjectOf(*each).IsActive(); });
  };
  UIPauseSkillSlot& gun = slot("Weapons", 1);
  EXPECT_TRUE(gun.Icon->Object().IsActive());
  // An ordinary skill shows all five stars and fills as many as its level, here 3; the evolved one
  // below shows a single star.
  EXPECT_EQ(shown(gun.listStars), 5);
  EXPECT_EQ(shown(gun.listStarFills), 3);
  EXPECT_EQ(gun.listStarFills[0]->color.g, 1);
  UIPauseSkillSlot& evolved = slot("Weapons", 2);
  EXPECT_EQ(shown(evolved.listStars), 1);
  EXPECT_EQ(evolved.listStarFills[0]->color.g, 0);  // Red.
  // The first slot past the two weapons, and the first of a row with no skill at all.
  for (UIPauseSkillSlot* empty : {&slot("Weapons", 3), &slot("Passives", 1)}) {
    EXPECT_FALSE(empty->Icon->Object().IsActive());
    EXPECT_EQ(shown(empty->listStars), 0);
  }
}

TEST_F(HudExtrasTest, TheWarningShowsForItsTimeAndTheHudsCloseStopsIt) {
  Hud().Warning(2);
  Run(1.9);
  EXPECT_TRUE(Hud().warningLabel->IsActive());
  Run(0.2);
  EXPECT_FALSE(Hud().warningLabel->IsActive());

  Hud().Warning(5);
  // Leaves the run with most of the 5 s still to go; the HUD of the next run must not inherit the
  // label.
  Screens().ReturnHome();
  Game().StartGame(GameType::Campaign);
  EXPECT_FALSE(Hud().warningLabel->IsActive());
  // Longer than the cut warning, so anything left of it would have acted by now.
  Run(6);
  EXPECT_FALSE(Hud().warningLabel->IsActive());
}

TEST_F(HudExtrasTest, ASecondDropCutsTheFirstFlightShortAndStartsAfresh) {
  const Equipment item(EquipmentController::Instance->dataBaseEquipment->dataEquipment.begin()->second);
  // The flight moves this object from parent to parent, so the test holds on to the object itself.
  SceneObject& flying = Hud().itemBG->Object();
  Hud().EquipmentFly(item);
  Run(0.9);  // Grown, waited, and on its way to the coins.
  EXPECT_EQ(flying.Parent(), &Hud().textCoin->Object());
  Hud().EquipmentFly(item);
  // No frame has run since the call: the new flight must put back the parent, the scale and the
  // visibility at once.
  EXPECT_EQ(flying.Parent(), Hud().eqFlyStartRect.Get());
  EXPECT_FLOAT_EQ(flying.LocalScale().x, 0.2F);
  EXPECT_TRUE(flying.IsActive());
  Run(2);
  EXPECT_FALSE(flying.IsActive());
}

}  // namespace
}  // namespace orvell
