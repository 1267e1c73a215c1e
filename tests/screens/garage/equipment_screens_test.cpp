/*
 * Plays the garage's equipment screens by taps, drags and the back key: the grid of owned items,
 * the details popup, the equipped slot and the fuse machine. Each test opens the garage, gives
 * itself items through Own and then compares three things that have to agree: the inventory in
 * memory, the saved equipment data and what the screen shows. Animations run on the fixture's
 * clock, so a test runs some time after a tap before it looks at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/sprite_manager.h"
#include "tests/screens/garage/garage_fixture.h"

namespace orvell {
namespace {

class EquipmentScreensTest : public GarageFixture {
 protected:
  /// The saved ids of the owned items.
  static std::vector<std::string> SavedOwned() {
    // Read from the store and not from the inventory, so it shows what has really been saved.
    return DataEquipment::FromJson(Application::Encrypted().GetString(Constant::EQUIPMENT_DATA))
        .value()
        .lstEquipmentOwned;
  }
  // The item needs a cell in the grid. An equipped item or one scrolled far out of view has none,
  // and CellOf then gives null.
  static bool Ticked(const Item& item) { return Grid().CellOf(item)->checkObj->IsActive(); }
  static bool Covered(const Item& item) { return Grid().CellOf(item)->blackCover->IsActive(); }

  // The key is down for one frame, which makes a single press; the 0.3 s after it give a closing
  // screen time to go.
  void HoldBackKey() {
    Input::Current().SetBackHeld(true);
    Frame();
    Input::Current().SetBackHeld(false);
    Run(0.3);
  }

  /// Drags the grid up by that many canvas units, as a finger would, and lets it settle.
  void DragGrid(float distance) {
    const Bounds view = Grid().Object().Get<ui::RectTransform>()->CanvasBounds();
    // The touch starts a third of the view's height off the middle, on the side away from the
    // drag, to leave it more room. A drag of 600 then moves 60 units a frame for ten frames.
    Vec2 at = view.Centre() + Vec2(0, view.Size().y / 3);
    Input::Current().Press(0, at);
    Frame();
    for (int step = 0; step < 10; ++step) {
      at.y -= distance / 10;
      Input::Current().Move(0, at);
      Frame();
    }
    Run(0.2);  // Held still: it lets go without gliding on.
    Input::Current().Release(0, at);
    Run(0.3);
  }
};

// Rows hold five places, and the grid has one row more than the items fill, but at least two: 5
// items fill one row and get 10 places, 6 start a second and get 15, 11 start a third and get 20.
TEST_F(EquipmentScreensTest, TheGridHasASpareRowAndAtLeastTwoAndKeepsItsSizeWhenTheItemsGetFewer) {
  OpenGarage();
  struct Size {
    int items;
    int places;
  };
  int owned = 0;
  for (const Size size : {Size{0, 10}, Size{5, 10}, Size{6, 15}, Size{10, 15}, Size{11, 20}}) {
    SCOPED_TRACE(size.items);
    // `owned` carries over between the sizes, so each case only adds what is lacking: 5, then 1,
    // then 4, then 1.
    for (; owned < size.items; ++owned) Own({"Core_Chip_Common"});
    EXPECT_EQ(Grid().SlotCount(), size.places);
  }
  const float height = Grid().content->Size().y;

  Tap(Garage().mergeButton);
  // A copy, because fusing changes the inventory's own list.
  const std::vector<Item> items = Inventory().lstOwned;
  TapItem(items[0]);
  TapItem(items[1]);
  Tap(Garage().fuseButton);
  Run(3);
  // Two of the eleven go in and one comes out. Ten items on a fresh grid would get 15 places, so
  // the 20 below show that it did not shrink.
  ASSERT_EQ(Inventory().lstOwned.size(), 10U);
  EXPECT_EQ(Grid().SlotCount(), 20) << "the grid keeps its places, empty";
  EXPECT_EQ(Grid().content->Size().y, height);
}

TEST_F(EquipmentScreensTest, AnItemIsEquippedFromItsDetailsAndTakenOffByTheEquippedSlot) {
  OpenGarage();
  const std::vector<Item> items = Own({"Steath_Chip_Rare", "Attack_Engine_Common", "Core_Chip_Legendary"});
  const Item& shield = items[0];
  TapItem(shield);
  Run(0.3);
  PopupEquipmentInfo& info = Info();
  ASSERT_TRUE(info.IsOpen());
  EXPECT_EQ(TextOf(*info.txtTile), "STEALTH CHIP");
  EXPECT_EQ(TextOf(*info.txtRarity), "RARE");
  EXPECT_EQ(info.txtRarity->color, SpriteManager::Instance->GetEquipmentColor(ERarity::Rare));
  EXPECT_EQ(TextOf(*info.txtInfo), "Dodge 7% of hits.");
  EXPECT_EQ(info.currentRect->Object().LocalScale(), Vec2(1)) << "the zoom out of the cell has ended";

  Tap(info.buttonUse);
  Run(0.3);
  EXPECT_FALSE(Shown(info));
  ASSERT_EQ(Inventory().lstEquiped.size(), 1U);
  EXPECT_EQ(Inventory().lstEquiped.front(), shield);
  EXPECT_EQ(Grid().CellOf(shield), nullptr) << "the equipped item leaves the grid";
  EXPECT_TRUE(Shown(*Garage().equipedIcon));
  EXPECT_EQ(Garage().equipedIcon->sprite, SpriteManager::Instance->GetEquipmentIcon(EBaseEquipment::Steath_Chip));
  // The save names the equipped item by its own ID, which tells it from another item of the same
  // kind and rarity.
  const auto saved = DataEquipment::FromJson(Application::Encrypted().GetString(Constant::EQUIPMENT_DATA)).value();
  EXPECT_EQ(saved.equipmentEquiped, std::vector<std::string>{shield->ID});

  Tap(Garage().btnEquiped);
  EXPECT_TRUE(Inventory().lstEquiped.empty());
  EXPECT_NE(Grid().CellOf(shield), nullptr);
  EXPECT_FALSE(Shown(*Garage().equipedIcon));
  EXPECT_FALSE(Tappable(Garage().btnEquiped)) << "an empty slot takes no tap";
}

TEST_F(EquipmentScreensTest, TheDetailsPageThroughTheItemsThatAreNotEquippedAndWrapAtBothEnds) {
  OpenGarage();
  // Shown highest rarity first: the legendary, the equipped mythical, the rare, the common.
  const std::vector<Item> items =
      Own({"Core_Chip_Common", "Core_Chip_Rare", "Core_Chip_Mythical", "Core_Chip_Legendary"});
  Inventory().Equip(items[2]);
  TapItem(items[1]);
  Run(0.3);
  PopupEquipmentInfo& info = Info();
  ASSERT_TRUE(Tappable(info.btnNext)) << "three items to page through";
  // Without the equipped mythical the order is legendary, rare, common. From the rare, next gives
  // the common, wraps to the legendary and returns to the rare; previous walks the same ring
  // backwards.
  for (const Item& expected : {items[0], items[3], items[1]}) {
    Tap(info.btnNext);
    EXPECT_EQ(info.cachedEquip, expected) << "past the equipped one, and round from the last to the first";
  }
  for (const Item& expected : {items[3], items[0], items[1]}) {
    Tap(info.btnPrevious);
    EXPECT_EQ(info.cachedEquip, expected);
  }
  EXPECT_EQ(TextOf(*info.txtRarity), "RARE");

  Tap(info.CloseButton);
  Run(0.3);
  // With the common gone, the rare and the legendary are left beside the equipped mythical, one
  // fewer than the three that had paging above.
  Inventory().RemoveEquip(items[0]);
  Inventory().Equip(items[2]);  // Shows the change.
  TapItem(items[1]);
  Run(0.3);
  EXPECT_TRUE(Tappable(info.buttonUse));
  EXPECT_FALSE(Shown(*info.btnNext)) << "two items need no paging";
  EXPECT_FALSE(Shown(*info.btnPrevious));
}

TEST_F(EquipmentScreensTest, FusingTakesTwoItemsOfOneRarityAndMakesOneOfTheNextBeforeItsShowBegins) {
  OpenGarage();
  const std::vector<Item> items = Own({"Core_Chip_Common", "Core_Chip_Common", "Watcher_Chip_Common", "Core_Chip_Rare",
                                       "Steath_Chip_Ancient", "Attack_Engine_Common"});
  const Item& first = items[0];
  const Item& second = items[1];
  // Equipped before fuse mode starts, so that the grid of fusable items can be checked for its
  // absence.
  Inventory().Equip(items[5]);
  UISelectVehicle& garage = Garage();
  Tap(garage.mergeButton);
  ASSERT_TRUE(Shown(*garage.MergeUI));
  EXPECT_EQ(TextOf(*garage.mergeButtonLabel), "DONE") << "the same button leaves fuse mode";
  EXPECT_TRUE(Covered(items[4])) << "nothing fuses above the highest rarity";
  EXPECT_FALSE(Covered(items[3]));
  EXPECT_EQ(Grid().CellOf(items[5]), nullptr) << "the equipped item cannot be fused";

  TapItem(first);
  EXPECT_TRUE(Ticked(first));
  EXPECT_EQ(garage.slot1->CachedEquipment(), first);
  EXPECT_TRUE(Covered(items[3])) << "only the first pick's rarity stays selectable";
  EXPECT_FALSE(Covered(items[2]));
  // The second tap on the same item undoes the pick and with it the limit on rarity, so the rare
  // can be chosen again.
  TapItem(first);
  EXPECT_EQ(garage.slot1->CachedEquipment(), nullptr) << "a ticked item is taken out";
  EXPECT_FALSE(Covered(items[3]));
  TapItem(first);
  TapItem(items[2]);
  Tap(garage.slot2->btn);  // Out again by its slot.
  EXPECT_EQ(garage.slot2->CachedEquipment(), nullptr);
  EXPECT_FALSE(Ticked(items[2]));
  TapItem(second);
  ASSERT_EQ(garage.slot2->CachedEquipment(), second);

  Tap(garage.fuseButton);
  // Read right after the tap, while the show is still to play: a game closed during the show must
  // not bring the inputs back or lose the result.
  const std::vector<std::string> saved = SavedOwned();
  EXPECT_EQ(std::ranges::count(saved, first->ID) + std::ranges::count(saved, second->ID), 0)
      << "the inputs are gone from the save before the show";
  // Six less two plus one. The equipped item still counts among the owned.
  ASSERT_EQ(Inventory().lstOwned.size(), 5U);
  // The new item's ID is not known beforehand, so it is found as the one that was not among the
  // six.
  const auto fresh = std::ranges::find_if(
      Inventory().lstOwned, [&items](const Item& item) { return std::ranges::find(items, item) == items.end(); });
  ASSERT_NE(fresh, Inventory().lstOwned.end());
  // Copied out of the list, since Own adds to that list further down and could leave the iterator
  // invalid.
  const Item made = *fresh;
  // Two of one kind keep their kind and rise one rarity.
  EXPECT_EQ(made->EquipmentBase.BaseId(), "Core_Chip_Rare");
  EXPECT_TRUE(std::ranges::count(saved, made->ID));
  EXPECT_EQ(*garage.skelGraphic->CurrentAnimation(0), "Merge3");
  HoldBackKey();
  EXPECT_TRUE(garage.IsOpen()) << "the back key waits for the fuse";
  // With the 0.3 s of the back key this is about 1.8 s into the show; a further second sees it
  // finished and the slots emptied.
  Run(1.5);
  EXPECT_EQ(garage.slotResult->CachedEquipment(), made) << "the machine shows what it made";

  Run(1);
  EXPECT_EQ(*garage.skelGraphic->CurrentAnimation(0), "animation");
  EXPECT_EQ(garage.slot1->CachedEquipment(), nullptr);
  EXPECT_FALSE(Shown(*garage.slotResult));
  EXPECT_NE(Grid().CellOf(made), nullptr);
  EXPECT_EQ(Grid().CellOf(first), nullptr);

  // Two kinds make a random kind of the next rarity.
  const std::vector<Item> pair = Own({"Riot_Shield_Common", "Mini_Saw_Common"});
  // The garage is still in fuse mode after the show, so the next pair goes in without another tap
  // on the merge button.
  TapItem(pair[0]);
  TapItem(pair[1]);
  Tap(garage.fuseButton);
  Run(3);
  // The rare from the start, the one made above and the new one. Its kind is random, so rarity is
  // all that can be checked.
  EXPECT_EQ(std::ranges::count_if(Inventory().lstOwned,
                                  [](const Item& item) { return item->EquipmentBase.Rarity == ERarity::Rare; }),
            3);
  HoldBackKey();
  EXPECT_FALSE(Shown(garage)) << "after the fuse the back key closes the garage again";
}

TEST_F(EquipmentScreensTest, FiveHundredItemsScrollEquipPageAndFuseWithCellsForTheRowsInViewOnly) {
  OpenGarage();
  std::vector<std::string> ids;
  for (int i = 0; i < 500; ++i) ids.push_back(i < 498 ? "Core_Chip_Mythical" : "Watcher_Chip_Common");
  const std::vector<Item> items = Own(ids);
  // The 500 items fill 100 rows, and the spare row makes 101 rows of five. The 25 cells allowed
  // below are five rows' worth.
  EXPECT_EQ(Grid().SlotCount(), 505);
  EXPECT_LE(Grid().CellCount(), 25) << "cells for the rows in view, not for every item";

  // The two commons come last: scrolled to by finger.
  EXPECT_EQ(Grid().CellOf(items[499]), nullptr);
  // The bound of 40 drags ends the loop if the grid does not scroll, and the assertion after it
  // then reports the failure.
  for (int drags = 0; drags < 40 && Grid().CellOf(items[499]) == nullptr; ++drags) DragGrid(600);
  ASSERT_NE(Grid().CellOf(items[499]), nullptr) << "the end of the list comes into view";
  EXPECT_LE(Grid().CellCount(), 25);
  TapItem(items[499]);
  Run(0.3);
  ASSERT_TRUE(Info().IsOpen());
  EXPECT_EQ(Info().cachedEquip, items[499]);
  Tap(Info().btnNext);
  EXPECT_EQ(Info().cachedEquip, Inventory().lstOwned.front()) << "round to the first";
  // Back round from the first to the last, so that the common is the one equipped.
  Tap(Info().btnPrevious);
  Tap(Info().buttonUse);
  Run(0.3);
  EXPECT_EQ(Inventory().lstEquiped.front(), items[499]);

  Tap(Garage().mergeButton);
  TapItem(items[498]);
  // One of the 498 mythicals, close enough to the end of the list to have a cell while the grid is
  // scrolled down.
  const Item last = Inventory().lstOwned[496];
  ASSERT_NE(Grid().CellOf(last), nullptr);
  EXPECT_TRUE(Covered(last)) << "a mythical does not fuse with a common";
  // Taking the common out lifts its limit on rarity; until then the mythical stays covered.
  Tap(Garage().slot1->btn);
  TapItem(last);
  TapItem(Inventory().lstOwned[495]);
  Tap(Garage().fuseButton);
  Run(3);
  EXPECT_EQ(Inventory().lstOwned.size(), 499U);
  // The highest rarity is listed first, so the one legendary moves ahead of the mythicals.
  EXPECT_EQ(Inventory().lstOwned.front()->EquipmentBase.BaseId(), "Core_Chip_Legendary");
  EXPECT_LE(Grid().CellCount(), 25);
}

TEST_F(EquipmentScreensTest, TheDevelopersItemButtonShowsOnlyInDeveloperModeAndAddsAnItemPerTap) {
  OpenGarage();
  EXPECT_FALSE(Tappable(Garage().hackEquipmentButton));
  Screens().tester = true;
  // The mode is switched while the garage is open, so the garage is opened anew before the button
  // is looked for.
  Reopen();
  for (int tap = 1; tap <= 3; ++tap) {
    Tap(Garage().hackEquipmentButton);
    EXPECT_EQ(SavedOwned().size(), static_cast<std::size_t>(tap));
    EXPECT_NE(Grid().CellOf(Inventory().lstOwned.back()), nullptr);
  }
}

TEST_F(EquipmentScreensTest, EveryItemSaysWhatItDoesWithItsValueWrittenAsAPersonWould) {
  OpenGarage();
  struct Case {
    std::string baseId;
    std::string says;
  };
  for (const Case& one :
       {Case{"Attack_Engine_Rare", "Attack rises by 10%."}, Case{"Steath_Chip_Ancient", "Dodge 25% of hits."},
        Case{"Recoverty_Engine_Common", "Regain 0.2% of maximum hit points every second."},
        Case{"Berserk_Engine_Common", "Attack rises by 0.2% for every 1% of hit points lost."},
        Case{"Energy_Absorption_Engine_Immortal", "Hit points regained for every kill: 6."}}) {
    EXPECT_EQ(PopupEquipmentInfo::Description(Inventory().dataBaseEquipment->dataEquipment.at(one.baseId)), one.says);
  }
  // The five sentences above check the wording; this pass over all the base items looks for
  // leftovers, such as the braces of a placeholder that was not filled in.
  for (const auto& [baseId, base] : Inventory().dataBaseEquipment->dataEquipment) {
    SCOPED_TRACE(baseId);
    const std::string says = PopupEquipmentInfo::Description(base);
    EXPECT_EQ(says.find_first_of("{}"), std::string::npos);
    EXPECT_EQ(says.find("_desc"), std::string::npos);
    // A run of zeros betrays a float written with too many digits, as 0.2 would be in 0.200000003.
    EXPECT_EQ(PopupEquipmentInfo::EffectValue(base).find("000"), std::string::npos);
  }
}

}  // namespace
}  // namespace orvell
