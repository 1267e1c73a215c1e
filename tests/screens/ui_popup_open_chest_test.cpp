/*
 * Follows a boss chest from the roll of its tier through the optional upgrade by advert to the
 * lid's opening, the granting of results and the close. The tier is random, so tests that need a
 * certain one reopen the screen with `OpenUntil`, while the odds are checked on `RollTier`
 * directly. Waits use `RunFor`, since the chest animates while the time scale is zero. A tier
 * fixes the number of results: one for wooden, three for silver, five for golden. Showing a chest
 * while another is on screen queues it, so a test hides the current one and waits before it asks
 * for a fresh one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/ui/text.h"
#include "foundation/records/data_zone_chest_drop.h"
#include "gameplay/run/data_manager.h"
#include "screens/run/ui_chest.h"
#include "tests/screens/choice_fixture.h"

namespace orvell {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class UIPopupOpenChestTest : public ChoiceFixture {
 protected:
  /// Opens the chest's screen again until it rolls `tier`.
  void OpenUntil(TypeChest tier) {
    // The limit keeps a tier that never comes up from looping forever. On success the chest is
    // left open for the caller.
    for (int showing = 0; showing < 200; ++showing) {
      chest->Show();
      RunFor(0.3);
      if (chest->CurrentChestType() == tier) return;
      chest->Hide();
      // Lets the close finish, so that the next `Show` rolls a new chest and isn't counted as a
      // waiting one.
      RunFor(0.3);
    }
    // `FAIL` returns from this helper only; the calling test goes on to its next line.
    FAIL() << "no chest of tier " << static_cast<int>(tier);
  }

  bool Shown(const Handle<SceneObject>& object) const { return object->IsActive(); }
  std::string OpenText() const { return chest->textCountOpen->Shown(); }
  std::string UpgradeText() const { return chest->textCountUpgrade->Shown(); }

  /// Opens the chest and waits for the lid and the results.
  void OpenChest() {
    Tap(*chest->buttonOpen->Get<ui::Button>());
    RunFor(2);
  }

  // Rolls without opening the screen, which makes thousands of draws affordable.
  static int Golden(int rolls) {
    int golden = 0;
    for (int i = 0; i < rolls; ++i) golden += UIPopupOpenChest::RollTier() == TypeChest::Golden;
    return golden;
  }
};

TEST_F(UIPopupOpenChestTest, TheTierIsDrawnByItsWeightAndLuckKeepsOnlyAHeavierSecondDraw) {
  const OrderedMap<TypeChest, int>& weights = DataManager::Instance->dataZoneChestDrop->RateChestBoss;
  // The strict order golden < silver < wooden is what the second half relies on: any other tier is
  // heavier than golden and so replaces it under full luck.
  ASSERT_LT(weights.at(TypeChest::Golden), weights.at(TypeChest::Silver));
  ASSERT_LT(weights.at(TypeChest::Silver), weights.at(TypeChest::Wooden));
  int total = 0;
  for (const auto& entry : weights) total += entry.second;
  constexpr int kRolls = 2000;
  const int plain = Golden(kRolls);
  // Were the share 0.2, about 400 of 2000 rolls would be golden, give or take 60; with full luck
  // 2000 × 0.2 × 0.2 = 80, give or take 40.
  const double share = static_cast<double>(weights.at(TypeChest::Golden)) / total;
  EXPECT_NEAR(plain, kRolls * share, kRolls * 0.03);
  // A golden first draw stands only against a second golden one: the share squares.
  Luck() = 100;
  EXPECT_NEAR(Golden(kRolls), kRolls * share * share, kRolls * 0.02);
}

TEST_F(UIPopupOpenChestTest, AWoodenChestUpgradedForAFinishedAdvertBecomesSilverOnceAndYieldsThreeResults) {
  Grant("Machine_Gun");
  Grant("Bullet_Damage_Increase");
  OpenUntil(TypeChest::Wooden);
  Picture("boss_chest_wooden");
  EXPECT_EQ(OpenText(), "GET 1 SKILL");
  EXPECT_EQ(UpgradeText(), "GET 3 SKILLS");
  EXPECT_EQ(chest->CurrentChest()->chestType, TypeChest::Wooden);
  EXPECT_EQ(chest->CurrentChest()->skelGraphic->Skin(), "Wooden");

  Tap(*chest->buttonUpgrade->Get<ui::Button>());
  // Fatal on purpose, because the next line indexes the list.
  ASSERT_THAT(ads->rewarded, SizeIs(1));
  EXPECT_EQ(ads->rewarded[0].placement, "rewarded_video_BossChest");
  // Time passes with the advert still unfinished, to show that the request alone doesn't raise the
  // tier.
  RunFor(0.1);
  EXPECT_EQ(chest->CurrentChestType(), TypeChest::Wooden) << "upgraded before the advert finished";
  ads->FinishRewarded();
  RunFor(1.2);
  Picture("boss_chest_silver");
  EXPECT_EQ(chest->CurrentChestType(), TypeChest::Silver);
  EXPECT_EQ(chest->CurrentChest()->skelGraphic->Skin(), "Silver");
  EXPECT_FALSE(Shown(chest->buttonUpgrade));
  EXPECT_EQ(OpenText(), "GET 3 SKILLS");
  // Silver normally offers an upgrade to five, so the empty text shows that a chest can be
  // upgraded just once.
  EXPECT_EQ(UpgradeText(), "");

  OpenChest();
  EXPECT_THAT(chest->Results(), SizeIs(3));
}

TEST_F(UIPopupOpenChestTest, ASilverChestUpgradedYieldsFiveAndAGoldenOneOffersNoUpgrade) {
  OpenUntil(TypeChest::Silver);
  EXPECT_EQ(UpgradeText(), "GET 5 SKILLS");
  Tap(*chest->buttonUpgrade->Get<ui::Button>());
  ads->FinishRewarded();
  // Checked with no wait in between: the tier changes within the advert's completion, ahead of any
  // animation.
  EXPECT_EQ(chest->CurrentChestType(), TypeChest::Golden);
  EXPECT_EQ(OpenText(), "GET 5 SKILLS");
  OpenChest();
  EXPECT_THAT(chest->Results(), SizeIs(5));
  // The opened chest has to be gone before `OpenUntil` shows the next, or that one would only be
  // queued.
  chest->Hide();
  RunFor(0.4);

  OpenUntil(TypeChest::Golden);
  EXPECT_FALSE(Shown(chest->buttonUpgrade));
  EXPECT_EQ(OpenText(), "GET 5 SKILLS");
}

TEST_F(UIPopupOpenChestTest, AGoldenChestGrantsItsResultsInTurnAtTheLidsOpeningAndOnlyThenLetsTheBackKeyClose) {
  // The machine gun at its first level and nothing else: four more levels, then a big coin.
  const int coins = Manager().CurrentCoinCount();
  OpenUntil(TypeChest::Golden);
  EXPECT_FALSE(chest->CanBack());
  Tap(*chest->buttonOpen->Get<ui::Button>());
  EXPECT_FALSE(Shown(chest->buttonOpen));
  EXPECT_FALSE(Shown(chest->buttonUpgrade));
  EXPECT_FALSE(chest->CanBack());
  RunFor(0.35);  // The lid's event, in real time while time stands still.
  EXPECT_EQ(Time::Scale(), 0);
  // Nothing is granted at the tap: 0.35 seconds in, the list is still empty, and at 0.7 it is
  // complete.
  EXPECT_TRUE(chest->Results().empty());
  RunFor(0.35);
  Picture("boss_chest_results");
  // The order is part of the check. Each result builds on the one before, from level 2 to 5, and
  // the fifth falls to coins because the gun has no level left.
  EXPECT_THAT(chest->Results(), ElementsAre(UpgradeResult{"Machine_Gun", 2}, UpgradeResult{"Machine_Gun", 3},
                                            UpgradeResult{"Machine_Gun", 4}, UpgradeResult{"Machine_Gun", 5},
                                            UpgradeResult{"Coin_Chest", 1}));
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun"), 5);
  EXPECT_EQ(Manager().CurrentCoinCount(), coins + Manager().GetBigCoinValue());
  RunFor(1.5);
  Picture("boss_chest_results_grown");
  // The back key and the close button become available only after the results have been presented,
  // here 1.5 seconds later.
  EXPECT_TRUE(chest->CanBack());
  EXPECT_TRUE(Shown(chest->buttonClose));
  // Index 2 is the third result, the gun at level 4; its slot has grown to full scale and hides
  // its description.
  const SkillSlotItem& third = *chest->skillSlotItems[2];
  EXPECT_EQ(third.CurrentCode(), "Machine_Gun");
  EXPECT_FALSE(third.textDesc->Object().IsActive());
  EXPECT_FLOAT_EQ(third.Object().LocalScale().x, 1);

  // Closed, it grants nothing more.
  Tap(*chest->CloseButton);
  RunFor(0.4);
  EXPECT_FALSE(chest->Object().IsActive());
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun"), 5);
  EXPECT_EQ(Manager().CurrentCoinCount(), coins + Manager().GetBigCoinValue());
}

TEST_F(UIPopupOpenChestTest, AChestPickedUpWhileAnotherIsOnShowOpensAfterIt) {
  OpenUntil(TypeChest::Golden);
  chest->Show();
  EXPECT_EQ(chest->Waiting(), 1);
  OpenChest();
  // A copy, because the chest empties its own list when the next one opens.
  const std::vector<UpgradeResult> first = chest->Results();
  ASSERT_THAT(first, SizeIs(5));
  chest->Hide();
  RunFor(0.5);
  ASSERT_TRUE(chest->IsOpen()) << "the second chest was lost";
  // The second chest starts unopened, with no results carried over and its open button back.
  EXPECT_TRUE(chest->Results().empty());
  EXPECT_TRUE(Shown(chest->buttonOpen));
}

}  // namespace
}  // namespace orvell
