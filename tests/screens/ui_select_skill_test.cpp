/*
 * Exercises the level-up choice: which cards it offers, what they display, and when a pick takes
 * effect. `Show` stops time and deals the cards, a tap locks them, and the grant comes once the
 * screen has closed, so tests compare levels or coins before and after that close. A `Show` during
 * an open choice is queued and served afterwards. Offers come from the rate table, the tutorial
 * script, the reroll list or, when no skill is left, a pair of pickups; luck, level and held
 * skills are set beforehand to select the source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/records/data_skill.h"
#include "screens/run/icon_star.h"
#include "tests/screens/choice_fixture.h"

namespace orvell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

class UISelectSkillTest : public ChoiceFixture {
 protected:
  static int Level(const std::string& key) { return Skills().GetCurrentLevel(key); }

  // Duplicates collapse in a set, so a size of three proves three different cards.
  std::set<std::string> CardSet() const {
    const std::vector<std::string> keys = Cards();
    return {keys.begin(), keys.end()};
  }

  bool RerollShown() const { return choice->rerollButton->IsActive(); }
};

TEST_F(UISelectSkillTest, ALevelUpShowsThreeDifferentOffersNamedAndStarredAtTheLevelThatThePickGrants) {
  Grant("Machine_Gun");
  const OrderedMap<std::string, int> offers = Skills().GetAviableSkillRateDic();
  // With more than three candidates the screen has to choose; with exactly three the membership
  // check below would say little.
  ASSERT_GT(offers.size(), 3U);
  OpenChoice();
  Picture("skill_choice");

  ASSERT_THAT(CardSet(), SizeIs(3));
  EXPECT_TRUE(RerollShown());
  EXPECT_TRUE(Time::Scale() == 0);
  for (const Handle<SkillSlotItem>& card : choice->slotItems) {
    const std::string& key = card->CurrentCode();
    EXPECT_TRUE(offers.contains(key)) << key;
    // Cards display the level that the pick would give, not the one held. The gun at level 1 would
    // fill two stars; a skill not held fills one and carries the "new" label.
    const int granted = Level(key) + 1;
    int filled = 0;
    int shown = 0;
    for (const Handle<IconStar>& star : card->listStar) {
      shown += star->Object().IsActive();
      // An active star is one the skill can reach; it counts as filled only if its inner icon is
      // active too.
      filled += star->Object().IsActive() && star->IconShow->Object().IsActive();
    }
    EXPECT_EQ(shown, Skills().GetMaxLevel(key)) << key;
    EXPECT_EQ(filled, granted) << key;
    EXPECT_EQ(card->newText->IsActive(), granted == 1) << key;
    // The title is the translated name in capitals. The cast to unsigned char is needed because
    // `toupper` is undefined for negative values, which bytes beyond ASCII can be.
    EXPECT_EQ(card->textTile->Shown(), [&] {
      std::string name = Helper::GetTranslation(key + "_name");
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return name;
    }());
  }
}

TEST_F(UISelectSkillTest, AWeaponAboveItsFirstLevelListsWhatItsNextLevelAdds) {
  // The machine gun is the one weapon held, so the upgrade is always among the offers drawn.
  for (int showing = 0; showing < 20; ++showing) {
    OpenChoice();
    const std::vector<std::string> keys = Cards();
    const auto at = std::ranges::find(keys, "Machine_Gun");
    if (at != keys.end()) {
      // The position in the key list is also the position of the slot.
      const SkillSlotItem& card = *choice->slotItems[at - keys.begin()];
      std::string lines;
      // The expected text has one translated line per effect, each ending in a line break, the
      // last one included; two effects give two lines.
      for (const std::string& upgrade : Skills().GetLevelUpEffect("Machine_Gun")) {
        lines += Helper::GetTranslation(upgrade + "_Upgrade_desc") + "\n";
      }
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(card.textDesc->text, lines);
      EXPECT_FALSE(card.newText->IsActive());
      return;
    }
    // The gun wasn't dealt this time: close fully, so that the next round deals again instead of
    // queueing.
    choice->Hide();
    RunFor(0.3);
  }
  FAIL() << "the machine gun's upgrade was never offered";
}

TEST_F(UISelectSkillTest, APickIsGrantedOnceWhenTheScreenHasClosedAndAClosingWithoutOneGrantsNothing) {
  OpenChoice();
  // Copied, since the slot may carry another code by the time the level is compared.
  const std::string picked = choice->slotItems[1]->CurrentCode();
  const int before = Level(picked);
  TapCard(1);
  Picture("skill_choice_picked");
  EXPECT_EQ(Level(picked), before) << "granted before the close";
  // Tapping the middle card marks its neighbour as clicked too, so no other card can be picked
  // during the close.
  EXPECT_TRUE(choice->slotItems[0]->IsClicked());
  // Goes straight to the card's handler, past the input system; the level must still rise by one
  // only.
  choice->slotItems[1]->OnClick();  // A second tap while it closes.
  RunFor(0.4);
  EXPECT_FALSE(choice->Object().IsActive());
  EXPECT_EQ(Level(picked), before + 1);
  EXPECT_EQ(Time::Scale(), 1);

  // Shown again and closed with no card tapped, it grants neither that pick again nor any other.
  const OrderedMap<std::string, int> levels = Skills().dicStringCurrentSkill;
  OpenChoice();
  choice->Hide();
  RunFor(0.4);
  EXPECT_EQ(Skills().dicStringCurrentSkill, levels);
}

TEST_F(UISelectSkillTest, LevelUpsThatComeWhileTheChoiceIsUpAreEachShownAfterIt) {
  OpenChoice();
  const std::vector<std::string> first = Cards();
  choice->Show();  // Two more level-ups, one during the close.
  EXPECT_EQ(Cards(), first) << "the cards on offer were wiped";
  const std::string one = choice->slotItems[0]->CurrentCode();
  const int oneBefore = Level(one);
  TapCard(0);
  // Comes after the tap but before the close has finished, when a request could most easily be
  // dropped.
  choice->Show();
  RunFor(0.5);
  EXPECT_EQ(Level(one), oneBefore + 1);
  ASSERT_TRUE(choice->IsOpen()) << "the level-up that waited was lost";
  // Two requests were queued and the choice now open has used one: 2 - 1 = 1.
  EXPECT_EQ(choice->Waiting(), 1);

  const std::string two = choice->slotItems[2]->CurrentCode();
  const int twoBefore = Level(two);
  TapCard(2);
  RunFor(0.5);
  EXPECT_EQ(Level(two), twoBefore + 1);
  ASSERT_TRUE(choice->IsOpen());
  // Picks from the last queued choice; with nothing waiting, the screen may now stay closed.
  TapCard(0);
  RunFor(0.5);
  EXPECT_FALSE(choice->Object().IsActive());
  EXPECT_EQ(choice->Waiting(), 0);
}

TEST_F(UISelectSkillTest, ARerollForAFinishedAdvertFlipsTheCardsToTheRerollListInRealTime) {
  Grant("Machine_Gun");
  OpenChoice();
  const std::vector<std::string> before = Cards();
  Tap(*choice->rerollButton->Get<ui::Button>());
  ASSERT_THAT(ads->rewarded, SizeIs(1));
  EXPECT_EQ(ads->rewarded[0].placement, "rewarded_video_ReRollSkill");
  // Longer than the whole flip of about one second, so a reroll begun too early would have changed
  // the cards by now.
  RunFor(1.2);
  EXPECT_EQ(Cards(), before) << "an advert not yet finished changed the cards";

  ads->FinishRewarded();
  EXPECT_TRUE(choice->slotItems[0]->IsClicked()) << "a card takes taps during its flip";
  // Half a second in, the card is edge-on with a horizontal scale of 0; at 0.5 + 0.55 = 1.05
  // seconds it is back at 1 and takes taps again.
  RunFor(0.5);
  EXPECT_FLOAT_EQ(choice->slotItems[0]->Object().LocalScale().x, 0);
  RunFor(0.55);
  EXPECT_FLOAT_EQ(choice->slotItems[0]->Object().LocalScale().x, 1);
  EXPECT_FALSE(choice->slotItems[0]->IsClicked());
  // Time stayed at zero throughout, so the flip can't depend on scaled time.
  EXPECT_EQ(Time::Scale(), 0);
  // The one upgradable skill always leads the reroll list.
  EXPECT_THAT(Cards(), Contains("Machine_Gun"));
  EXPECT_THAT(CardSet(), SizeIs(3));
}

TEST_F(UISelectSkillTest, WithFullLuckEveryLevelUpOpensOnTheRerollList) {
  // Has to be set before the opening, as the cards are flipping as soon as the choice is up.
  Luck() = 100;
  Grant("Machine_Gun");
  OpenChoice();
  EXPECT_TRUE(choice->slotItems[0]->IsClicked()) << "the cards should be flipping";
  RunFor(1.1);
  EXPECT_THAT(Cards(), Contains("Machine_Gun"));
  EXPECT_THAT(CardSet(), SizeIs(3));
  // The reroll came from luck alone; no advert was requested.
  EXPECT_TRUE(ads->rewarded.empty());
}

TEST_F(UISelectSkillTest, TheFirstLevelsOfTheFirstZoneFollowTheScriptWithoutAReroll) {
  const std::vector<std::string>& script = Skills().skillTut;
  // The first and last entries must be different skills, because one is expected on the cards and
  // the other must be absent.
  ASSERT_GE(script.size(), 2U);
  // A scripted skill at its maximum is no longer offered; what the script cannot fill comes from the table.
  const std::string& maxed = script.back();
  Grant(maxed, Skills().GetMaxLevel(maxed));

  // The last level that still follows the script; adding one further down gives the first level
  // beyond it.
  Manager().currentLevel = UISelectSkill::kScriptedLevels;
  // Repeated, because a single deal could leave out the maxed skill by chance.
  for (int showing = 0; showing < 6; ++showing) {
    OpenChoice();
    EXPECT_FALSE(RerollShown());
    EXPECT_THAT(CardSet(), SizeIs(3));
    EXPECT_THAT(Cards(), Contains(script.front()));
    EXPECT_THAT(Cards(), Not(Contains(maxed)));
    choice->Hide();
    RunFor(0.3);
  }

  Manager().currentLevel = UISelectSkill::kScriptedLevels + 1;
  OpenChoice();
  EXPECT_TRUE(RerollShown()) << "past the script, the offers are the table's";
}

TEST_F(UISelectSkillTest, WithNothingLeftToOfferABigCoinAndARepairAreOfferedAndGrantedAsPickups) {
  // Empties the rate table, which is the condition for the two pickup cards and for hiding the
  // reroll button.
  HoldEverythingAtItsMaximum();
  ASSERT_TRUE(Skills().GetAviableSkillRateDic().empty());
  OpenChoice();
  Picture("skill_choice_coins");
  EXPECT_THAT(Cards(), ElementsAre("Coin_Chest", "Hp_Chest"));
  EXPECT_FALSE(RerollShown());
  const SkillSlotItem& coins = *choice->slotItems[0];
  EXPECT_EQ(coins.Icon->sprite, ObjectPooler::Instance->iconBigCoin);
  EXPECT_EQ(choice->slotItems[1]->Icon->sprite, ObjectPooler::Instance->iconHeal);
  const int value = Manager().GetBigCoinValue();
  // A value of zero would let the coin comparisons pass without any grant.
  ASSERT_GT(value, 0);
  EXPECT_NE(coins.textDesc->text.find(std::to_string(value)), std::string::npos) << coins.textDesc->text;

  Player& vehicle = *Player::Instance;
  // At a quarter of the maximum there is room for the repair to show; at full health it could not
  // raise anything.
  vehicle.currentHp = vehicle.MaxHp() / 4;
  const float hp = vehicle.CurrentHp();
  const int before = Manager().CurrentCoinCount();
  TapCard(0);
  RunFor(0.4);
  EXPECT_EQ(Manager().CurrentCoinCount(), before + value);
  // The coin card leaves health alone, and the repair card below leaves the coins alone.
  EXPECT_EQ(vehicle.CurrentHp(), hp);

  OpenChoice();
  TapCard(1);
  RunFor(0.4);
  EXPECT_GT(vehicle.CurrentHp(), hp);
  EXPECT_EQ(Manager().CurrentCoinCount(), before + value);
}

TEST_F(UISelectSkillTest, AFingerDownWhenTheChoiceOpensPicksNoCardAndLetsGoOfTheJoystick) {
  // This first opening serves only to find out where the middle card lies on the screen.
  OpenChoice();
  const ui::Button& middle = *choice->slotItems[1]->button;
  Vec2 at{};
  for (const ui::TappableButton& tappable : ui::TappableButtons()) {
    // Matched by address, so the point belongs to exactly this button.
    if (tappable.button == &middle) at = tappable.area.Centre();
  }
  choice->Hide();
  RunFor(0.4);

  // Held on the ground where a card will be, while the level-up opens the choice over it.
  Input::Current().Press(0, at);
  RunFor(1.0 / 60);
  ASSERT_TRUE(touching);
  OpenChoice();
  // A slight move and a release on the spot would count as a tap if the card had taken over the
  // finger that was already down.
  Input::Current().Move(0, at + Vec2(0, 4));
  RunFor(1.0 / 60);
  Input::Current().Release(0, at);
  RunFor(0.4);
  EXPECT_FALSE(touching) << "the joystick is stuck";
  EXPECT_FALSE(choice->Selected);
  EXPECT_TRUE(choice->IsOpen());
}

TEST_F(UISelectSkillTest, InTheTutorialTheChoiceTellsTheLevelsAndTheFirstEvolutionOffered) {
  Manager().StartGame(GameType::Tutorial);
  // References to the counters, so later events show up in them without another lookup.
  int& second = Count(Constant::TUT_ON_FIRST_LEVEL_REACH);
  int& third = Count(Constant::TUT_ON_SECONDS_LEVEL_REACH);
  int& evolution = Count(Constant::TUT_ON_FIRST_SKILL_MAX);
  Manager().currentLevel = 3;
  OpenChoice();
  // Opening at level 3 reports level 3 only; the event for level 2 isn't sent after the fact.
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(evolution, 0);
  choice->Hide();
  RunFor(0.4);

  // Every condition of the machine gun's evolution met: the script offers it among the first levels.
  const EvoleSkillCondition& condition = Skills().dataSkill->EvoleConditionData.at(EEvoleSkill::Machine_Gun_Evole);
  // `Grant` adds levels, so only the difference is passed: a condition of 5 with 1 already held
  // grants 4.
  Grant(condition.keyCondition1, condition.valueCondition1 - Level(condition.keyCondition1));
  Grant(condition.keyCondition2, condition.valueCondition2 - Level(condition.keyCondition2));
  // Off the script, with the luck that opens on the reroll list, which leads with a ready evolution.
  Player::Instance->currentTank = EVehicleType::Rocket_Gun_Vehicle;
  Luck() = 100;
  Manager().currentLevel = 2;
  OpenChoice();
  EXPECT_EQ(second, 1);
  // Waits out the flip, after which the cards hold the reroll list.
  RunFor(1.1);
  Picture("skill_choice_evolution");
  EXPECT_THAT(Cards(), Contains("Machine_Gun_Evole"));
  EXPECT_EQ(evolution, 1);
}

}  // namespace
}  // namespace orvell
