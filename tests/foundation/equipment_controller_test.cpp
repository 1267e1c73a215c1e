/*
 * Checks the equipment inventory: display order, ids, equipping, fusing, removal and the reading
 * of saves. The controller holds items as shared pointers in lstOwned and lstEquiped and stores
 * their ids as JSON in the encrypted preferences. Tests change it through Inventory() and read the
 * stored side through Saved(). Init and StartUp load the save again, so tests compare items by ID
 * across a reload and by pointer within one.
 */
#include <gtest/gtest.h>

#include "tests/foundation/profile_fixture.h"

namespace orvell {
namespace {

using Item = EquipmentController::Item;

/// 32 lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12, marked as random: version 4, variant 1.
bool IsRandomGuid(std::string_view text) {
  // 32 digits and 4 dashes. This check has to come first, since fixed positions are read further
  // down.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The dashes follow the groups of 8, 4, 4 and 4 digits: 8, then 8 + 1 + 4 = 13, then 18 and
    // 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  // Position 14 opens the third group and holds the version. Position 19 opens the fourth, where
  // the variant's two top bits, 10, allow only 8, 9, a or b.
  return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

class EquipmentControllerTest : public ProfileFixture {
 protected:
  void SetUp() override { StartGame(); }

  static DataEquipment Saved() {
    // value() throws when the stored text is not a readable save, so a broken one fails the test.
    return DataEquipment::FromJson(Application::Encrypted().GetString(Constant::EQUIPMENT_DATA)).value();
  }

  static std::vector<std::string> Ids(const std::vector<Item>& items) {
    std::vector<std::string> ids;
    for (const Item& item : items) ids.push_back(item->ID);
    return ids;
  }
};

TEST_F(EquipmentControllerTest, ItemsShowHighestRarityFirstThenByKindWhileTheSaveKeepsTheirOrder) {
  const Item rare5 = Own(EBaseEquipment::Recoverty_Engine, ERarity::Rare);
  const Item common0 = Own(EBaseEquipment::Steath_Chip, ERarity::Common);
  const Item rare2 = Own(EBaseEquipment::Watcher_Chip, ERarity::Rare);
  const Item ancient = Own(EBaseEquipment::Sigil_Drawer, ERarity::Ancient);
  // The two Rare items are ordered by kind, although rare5 was gained before rare2.
  EXPECT_EQ(Inventory().lstOwned, (std::vector<Item>{ancient, rare2, rare5, common0}));
  EXPECT_EQ(Saved().lstEquipmentOwned, Ids({rare5, common0, rare2, ancient}));
}

TEST_F(EquipmentControllerTest, AnItemHasAnIdOfItsKindAndAGuidOfItsOwn) {
  const Item first = Own(EBaseEquipment::Core_Chip, ERarity::Rare);
  const Item second = Own(EBaseEquipment::Core_Chip, ERarity::Rare);
  ASSERT_TRUE(first->ID.starts_with("Core_Chip_Rare/")) << first->ID;
  // 15 is the length of "Core_Chip_Rare/"; the GUID is all that follows it.
  EXPECT_TRUE(IsRandomGuid(std::string_view(first->ID).substr(15))) << first->ID;
  EXPECT_NE(first->ID, second->ID);
  Inventory().Init();
  const std::vector<std::string> loaded = Ids(Inventory().lstOwned);
  // Compared as sets, because two items of the same kind and rarity have no order that this test
  // relies on.
  EXPECT_EQ(std::set<std::string>({first->ID, second->ID}), std::set<std::string>(loaded.begin(), loaded.end()));
}

TEST_F(EquipmentControllerTest, OneItemIsEquippedAtMostAndStaysTheOwnedOneAfterARestart) {
  // Count returns a reference that goes on counting, so one variable serves all the checks below.
  int& changes = Count(Constant::ON_EQUIP_CHANGE);
  const Item first = Own(EBaseEquipment::Riot_Shield, ERarity::Common);
  const Item second = Own(EBaseEquipment::Attack_Engine, ERarity::Common);
  Inventory().Equip(first);
  Inventory().Equip(second);
  EXPECT_EQ(Inventory().lstEquiped, std::vector<Item>{second});
  EXPECT_EQ(Saved().equipmentEquiped, std::vector<std::string>{second->ID});
  // Four events over two gains and two equips together; taking the item off below adds exactly one
  // more.
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(Inventory().IsEquipped(EBaseEquipment::Attack_Engine));
  EXPECT_FALSE(Inventory().IsEquipped(EBaseEquipment::Riot_Shield));

  Inventory().Init();
  ASSERT_EQ(Inventory().lstEquiped.size(), 1U);
  Item worn;
  ASSERT_TRUE(Inventory().IsEquipped(EBaseEquipment::Attack_Engine, worn));
  EXPECT_EQ(worn->ID, second->ID);
  // The comparison is by pointer: the worn item must be the very object in the owned list and not
  // a second copy with the same ID.
  EXPECT_EQ(std::ranges::count(Inventory().lstOwned, worn), 1);

  Inventory().UnEquip();
  EXPECT_TRUE(Saved().equipmentEquiped.empty());
  EXPECT_EQ(changes, 5);
  // What is not owned cannot be worn.
  Inventory().Equip(std::make_shared<Equipment>(first->EquipmentBase));
  // The new item shares its kind and rarity with an owned one but is not in the list itself, so
  // Equip ignores it.
  EXPECT_TRUE(Inventory().lstEquiped.empty());
}

TEST_F(EquipmentControllerTest, FusingTwoOfOneKindMakesThatKindOneRarityHigher) {
  const Item first = Own(EBaseEquipment::Core_Chip, ERarity::Common);
  const Item second = Own(EBaseEquipment::Core_Chip, ERarity::Common);
  const Item other = Own(EBaseEquipment::Mini_Saw, ERarity::Common);
  const Item fused = Inventory().GetEquipmentMerge(first, second);
  ASSERT_TRUE(fused);
  EXPECT_TRUE(fused->ID.starts_with("Core_Chip_Rare/"));
  EXPECT_EQ(fused->EquipmentBase.Rarity, ERarity::Rare);
  // Both ingredients are gone. The result sorts first by its rarity, while the save below has it
  // last, as the newest.
  EXPECT_EQ(Inventory().lstOwned, (std::vector<Item>{fused, other}));
  EXPECT_EQ(Saved().lstEquipmentOwned, Ids({other, fused}));
}

TEST_F(EquipmentControllerTest, FusingTwoKindsMakesARandomKindOfTheNextRarity) {
  const Item first = Own(EBaseEquipment::Core_Chip, ERarity::Rare);
  const Item second = Own(EBaseEquipment::Watcher_Chip, ERarity::Rare);
  std::set<EBaseEquipment> kinds;
  Item fused = Inventory().GetEquipmentMerge(first, second);
  ASSERT_TRUE(fused);
  EXPECT_EQ(fused->EquipmentBase.Rarity, ERarity::Mythical);
  EXPECT_EQ(Saved().lstEquipmentOwned, Ids({fused}));
  for (int i = 0; i < 40; ++i) {
    // Fusing uses up its ingredients, so every round needs two new ones.
    fused = Inventory().GetEquipmentMerge(Own(EBaseEquipment::Core_Chip, ERarity::Rare),
                                          Own(EBaseEquipment::Watcher_Chip, ERarity::Rare));
    kinds.insert(fused->EquipmentBase.BaseEquipType);
  }
  // Forty results must cover more than ten kinds, which a choice limited to the two ingredients
  // could not do.
  EXPECT_GT(kinds.size(), 10U);
}

TEST_F(EquipmentControllerTest, AFuseThatWouldLoseAnItemIsRefusedAndChangesNothing) {
  const Item ancient1 = Own(EBaseEquipment::Core_Chip, ERarity::Ancient);
  const Item ancient2 = Own(EBaseEquipment::Core_Chip, ERarity::Ancient);
  const Item common1 = Own(EBaseEquipment::Core_Chip, ERarity::Common);
  const Item common2 = Own(EBaseEquipment::Core_Chip, ERarity::Common);
  const Item stranger = std::make_shared<Equipment>(common1->EquipmentBase);
  // Wearing common2 is what makes the pair of common1 and common2 one to refuse.
  Inventory().Equip(common2);
  const std::string before = Application::Encrypted().GetString(Constant::EQUIPMENT_DATA);
  // In turn: two Ancient items, one item given twice, a worn item, an item that is not owned, and
  // no item.
  const std::pair<Item, Item> refused[] = {
      {ancient1, ancient2}, {common1, common1}, {common1, common2}, {common1, stranger}, {common1, nullptr}};
  for (const auto& [first, second] : refused) {
    EXPECT_FALSE(Inventory().GetEquipmentMerge(first, second));
    EXPECT_EQ(Inventory().lstOwned.size(), 4U);
    EXPECT_EQ(Application::Encrypted().GetString(Constant::EQUIPMENT_DATA), before);
  }
}

TEST_F(EquipmentControllerTest, ANewItemOfARarityIsOwnedAndRemovingOneSavesWithoutAnEvent) {
  const Item item = Inventory().GetNewEquipByRarity(ERarity::Legendary);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->EquipmentBase.Rarity, ERarity::Legendary);
  EXPECT_EQ(Saved().lstEquipmentOwned, Ids({item}));
  int& changes = Count(Constant::ON_EQUIP_CHANGE);
  Inventory().RemoveEquip(item);
  // Removing an item that is already gone does nothing.
  Inventory().RemoveEquip(item);
  EXPECT_TRUE(Saved().lstEquipmentOwned.empty());
  EXPECT_EQ(changes, 0);
}

TEST_F(EquipmentControllerTest, TwoItemsOfOneIdStayTwoWhenOneOfThemGoes) {
  Application::Encrypted().SetString(
      Constant::EQUIPMENT_DATA,
      R"({"lstEquipmentOwned":["Core_Chip_Rare/1","Mini_Saw_Rare/2","Core_Chip_Rare/1"],"equipmentEquiped":[]})");
  StartUp();
  ASSERT_EQ(Inventory().lstOwned.size(), 3U);
  const Item twin = Inventory().lstOwned.front();
  const Item saw = Inventory().lstOwned.back();
  ASSERT_EQ(saw->ID, "Mini_Saw_Rare/2");
  const Item fused = Inventory().GetEquipmentMerge(twin, saw);
  ASSERT_TRUE(fused);
  // The twins share an ID, so a removal that erased by ID would take both. One must stay, with the
  // fused item after it.
  EXPECT_EQ(Saved().lstEquipmentOwned, (std::vector<std::string>{"Core_Chip_Rare/1", fused->ID}));
  StartUp();
  // After the restart the fused item leads, being one rarity higher than the remaining twin.
  EXPECT_EQ(Ids(Inventory().lstOwned), (std::vector<std::string>{fused->ID, "Core_Chip_Rare/1"}));
}

TEST_F(EquipmentControllerTest, UnknownOrUnownedIdsArePassedOverAndKeptInTheSave) {
  StartGame();
  // Jet_Pack is no known kind, and the worn Mini_Saw_Arcana/3 is not among the owned ids, so
  // neither becomes an item.
  const std::string saved =
      R"({"lstEquipmentOwned":["Jet_Pack_Common/1","Mini_Saw_Arcana/2"],"equipmentEquiped":["Mini_Saw_Arcana/3"]})";
  Application::Encrypted().SetString(Constant::EQUIPMENT_DATA, saved);
  StartUp();
  ASSERT_EQ(Inventory().lstOwned.size(), 1U);
  EXPECT_EQ(Inventory().lstOwned.front()->ID, "Mini_Saw_Arcana/2");
  EXPECT_TRUE(Inventory().lstEquiped.empty());
  // The id that could not be turned into an item is still in the save after loading.
  EXPECT_EQ(Saved().lstEquipmentOwned, (std::vector<std::string>{"Jet_Pack_Common/1", "Mini_Saw_Arcana/2"}));
}

TEST_F(EquipmentControllerTest, ASaveThatCannotBeReadFallsBackToTheLastGoodCopy) {
  // The last good copy is looked for on disk, so saves must go there before the item is gained.
  KeepSavesOnDisk();
  StartGame();
  const Item kept = Own(EBaseEquipment::Mini_Saw, ERarity::Arcana);
  Inventory().Equip(kept);
  // The first damage is valid JSON with a number where an id belongs; the second is not complete
  // JSON.
  for (const std::string_view damage : {R"({"lstEquipmentOwned":[7]})", "["}) {
    Open();
    Application::Encrypted().SetString(Constant::EQUIPMENT_DATA, damage);
    StartUp();
    ASSERT_EQ(Inventory().lstEquiped.size(), 1U) << damage;
    EXPECT_EQ(Inventory().lstEquiped.front()->ID, kept->ID);
    // Loading leaves a good save behind again, so the second round starts from the same state as
    // the first.
    EXPECT_EQ(Saved().lstEquipmentOwned, std::vector<std::string>{kept->ID});
  }
}

}  // namespace
}  // namespace orvell
