/*
 * Checks the lookups that turn experience values, pickup kinds, equipment kinds and rarities into
 * sprites, sorting orders and colours. The first three tests query the sprite manager that the
 * fixture started. The last one instead builds altered content and expects the build itself to
 * throw, so an incomplete table is found before any lookup runs.
 */
#include "foundation/sprite_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

class SpriteManagerTest : public ManagersFixture {
 protected:
  void SetUp() override {
    StartManagers();
    sprites = SpriteManager::Instance;
  }

  // Gives a null sprite a name, so that a lookup with no result can stand in the same tables as
  // the others.
  static std::string NameOf(const Sprite* sprite) { return sprite != nullptr ? sprite->name : "none"; }

  SpriteManager* sprites = nullptr;
};

TEST_F(SpriteManagerTest, AnOrbLooksAsLargeAsItsExperience) {
  // The values sit on both sides of each step, and each upper bound belongs to the smaller size: 5
  // is still small, 6 is normal.
  const std::pair<int, std::string_view> orbs[] = {
      {1, "pickups/exp_small"},  {5, "pickups/exp_small"},  {6, "pickups/exp_normal"}, {10, "pickups/exp_normal"},
      {11, "pickups/exp_large"}, {20, "pickups/exp_large"}, {21, "pickups/exp_huge"},  {500, "pickups/exp_huge"},
  };
  for (const auto& [value, sprite] : orbs) EXPECT_EQ(NameOf(sprites->GetSpriteExp(value)), sprite) << value;
}

TEST_F(SpriteManagerTest, EachPickupHasItsSpriteAndTheSortingOrderOfItsGroup) {
  struct Expected {
    EItemInGame kind;
    std::string_view sprite;
    int order;
  };
  // The orders come from the manager's own fields, so the rows check which group a kind falls in,
  // and the comparisons after the loop check how the groups are stacked. An orb has no sprite here
  // because its look depends on its value. Kind 40 shows the fallback: no sprite and order 0.
  const Expected pickups[] = {
      {EItemInGame::Small_Coin, "pickups/small_coin", sprites->coinSO},
      {EItemInGame::Normal_Coin, "pickups/normal_coin", sprites->coinSO},
      {EItemInGame::Big_Coin, "pickups/big_coin", sprites->coinSO},
      {EItemInGame::Magnetic, "pickups/magnetic", sprites->itemSO},
      {EItemInGame::Bomb, "pickups/bomb", sprites->itemSO},
      {EItemInGame::Heal, "pickups/heal", sprites->itemSO},
      {EItemInGame::Exp, "none", sprites->expSO},
      {EItemInGame::Boss_Chest, "pickups/boss_chest", sprites->bossChestSO},
      {EItemInGame::EndlessKey, "pickups/endless_key", sprites->itemSO},
      {static_cast<EItemInGame>(40), "none", 0},
  };
  for (const Expected& pickup : pickups) {
    EXPECT_EQ(NameOf(sprites->GetSpriteItem(pickup.kind)), pickup.sprite) << pickup.sprite;
    EXPECT_EQ(sprites->GetSortingOder(pickup.kind), pickup.order) << pickup.sprite;
  }
  // Orbs lie under coins, coins under the rest, the boss chest on top.
  EXPECT_LT(sprites->expSO, sprites->coinSO);
  EXPECT_LT(sprites->coinSO, sprites->itemSO);
  EXPECT_LT(sprites->itemSO, sprites->bossChestSO);
}

TEST_F(SpriteManagerTest, EquipmentIsDrawnByItsKindsNameAndFramedByItsRarity) {
  // The enumerator's name is part of the sprite's path, so renaming one without the other breaks
  // the lookup.
  EXPECT_EQ(NameOf(sprites->GetEquipmentIcon(EBaseEquipment::Riot_Shield)), "equipment/kinds/Riot_Shield");
  EXPECT_EQ(NameOf(sprites->GetEquipmentBG(ERarity::Legendary)), "equipment/rarity/Legendary");
  EXPECT_EQ(sprites->GetEquipmentColor(ERarity::Mythical), sprites->equipmentColors.at(ERarity::Mythical));
  EXPECT_NE(sprites->GetEquipmentColor(ERarity::Common), sprites->GetEquipmentColor(ERarity::Rare));
}

TEST_F(SpriteManagerTest, TheContentMustGiveEveryRarityAndEveryIcon) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"equipmentBgs: {Rare: ~}", "has no Rare"},
      {"equipmentColors: {Ancient: ~}", "has no Ancient"},
      {"pathEquipment: pickups/", "has no sprite pickups/Steath_Chip"},
  };
  for (const auto& [change, fault] : cases) {
    // Doubled braces print as single ones, so the first case becomes "Broken: {extends: Sprites,
    // SpriteManager: {equipmentBgs: {Rare: ~}}}", where the YAML null takes the entry away.
    const std::string broken = fmt::format("Broken: {{extends: Sprites, SpriteManager: {{{}}}}}", change);
    try {
      ContentOf(broken, Managers(), assetFolder);
      ADD_FAILURE() << change;
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(fault));
    }
  }
}

}  // namespace
}  // namespace orvell
