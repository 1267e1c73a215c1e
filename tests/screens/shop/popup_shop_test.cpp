/*
 * Tests what the shop gives and when: the two chests and two coin packs paid for with adverts,
 * their cool-downs across restarts, a chest bought with coins, and the rarity shares of the
 * chests' draws. The advert tests go through one table of items that pairs a button with its gain,
 * its cool-down field and its length, so the same checks serve chests and packs. Results are read
 * from the live profile and the saved one, as well as from what the popup shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/ui/image.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/sprite_manager.h"
#include "screens/framework/ui_text_popup.h"
#include "screens/garage/ui_equipment_item.h"
#include "screens/shop/shop_chest_item.h"
#include "screens/shop/shop_coin_item.h"
#include "tests/screens/shop/shop_fixture.h"

namespace orvell {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::seconds;

class PopupShopTest : public ShopFixture {
 protected:
  /// An advert item of the shop: its button, what it gives and the instant that ends its cool-down.
  struct AdvertItem {
    const char* name;
    // Functions rather than stored pointers, so that the button, the cool-down mark and the gain
    // are looked up at the moment of the check.
    std::function<const ui::Button*()> button;
    std::function<SceneObject&()> cooling;
    std::function<int()> gained;  ///< Items or coins.
    int gives;
    // A pointer to member lets the same row read the instant from both the live profile and the
    // saved one.
    UtcTime DataPlayer::*until;
    seconds wait;
  };

  static ShopChestItem& Chest(int i) { return *Shop().chestItem.at(i); }
  static ShopCoinItem& Pack(int i) { return *Shop().coinItems.at(i); }

  /// With five zones unlocked, so that the packs give 100 and 300 coins five times over.
  static std::vector<AdvertItem> AdvertItems() {
    const auto items = [] { return static_cast<int>(Items()); };
    return {
        {"first chest", [] { return Chest(0).adsButton.Get(); }, []() -> SceneObject& { return *Chest(0).adsOff; },
         items, 1, &DataPlayer::nextChest1, days(1)},
        {"second chest", [] { return Chest(1).adsButton.Get(); }, []() -> SceneObject& { return *Chest(1).adsOff; },
         items, 1, &DataPlayer::nextChest2, days(3)},
        {"first pack", [] { return Pack(0).adsButton.Get(); }, []() -> SceneObject& { return *Pack(0).adsOff; }, Coins,
         500, &DataPlayer::nextCoin1, hours(1)},
        {"second pack", [] { return Pack(1).adsButton.Get(); }, []() -> SceneObject& { return *Pack(1).adsOff; }, Coins,
         1500, &DataPlayer::nextCoin2, hours(3)},
    };
  }

  void OpenShop() {
    // Set before the shop opens, because the packs' labels are expected to show the amounts for
    // five zones as soon as it does.
    Profile().maxMapUnlock = 5;
    Open(Home().ShopButton);
    ASSERT_TRUE(Shop().IsOpen());
  }
};

TEST_F(PopupShopTest, EachAdvertItemPaysOnceForAFinishedAdvertAndStartsItsCoolDownAndOtherwiseNothing) {
  for (const Outcome outcome : {Outcome::Finished, Outcome::Skipped, Outcome::Failed, Outcome::Offline}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    // This empties the data folder, so an outcome starts with no coins, items or cool-downs from
    // the one before.
    LaunchFor(outcome);
    OpenShop();
    EXPECT_EQ(TextOf(*Pack(0).txtValueCoin), "500");
    EXPECT_EQ(TextOf(*Pack(1).txtValueCoin), "1500");
    for (const AdvertItem& item : AdvertItems()) {
      SCOPED_TRACE(item.name);
      // The gain is measured against the count before the tap, since both packs pay into one
      // balance: after the first pack's 500 coins, the second must bring it to 2000.
      const int before = item.gained();
      Tap(item.button());
      Settle(outcome);
      EXPECT_TRUE(Shop().IsOpen());
      if (outcome != Outcome::Finished) {
        EXPECT_EQ(item.gained(), before);
        EXPECT_EQ(Profile().*item.until, DataPlayer::kNever) << "no cool-down";
        EXPECT_TRUE(Tappable(item.button()));
        continue;
      }
      EXPECT_EQ(item.gained(), before + item.gives);
      const long long left = DataPlayer::SecondsUntil(Profile().*item.until);
      // The end is fixed when the reward comes and a little time passes before it is read, so the
      // seconds left may be slightly under the full wait. For the first pack they must be above
      // 3585 and at most 3600.
      EXPECT_GT(left, item.wait.count() - 15);
      EXPECT_LE(left, item.wait.count());
      // The cool-down has to be in the store already, without any later save, or a restart would
      // offer the item again.
      EXPECT_EQ(Saved().*item.until, Profile().*item.until);
      EXPECT_FALSE(Tappable(item.button()));
      EXPECT_TRUE(Shown(item.cooling()));
      // Puts the item reveal away before the next button is tapped. It is called for the packs
      // too, as the loop treats all four rows alike.
      Shop().ClosePopupEquipment();
    }
  }
}

TEST_F(PopupShopTest, EveryCoolDownHoldsAcrossARestartAndTheChangeOfDayUntilItEnds) {
  LaunchShopHome();
  SDKKVManager::Instance->IsTestNoAds = true;  // Every advert counts as watched to its end, at once.
  OpenShop();
  // The packs first: their coins save the profile, which must not be what saves the chests' cool-downs.
  const std::vector<AdvertItem> earned = AdvertItems();
  for (const AdvertItem& item : {earned[2], earned[3], earned[0], earned[1]}) {
    Tap(item.button());
    Shop().ClosePopupEquipment();
  }
  // One item from each chest; the packs add coins only.
  ASSERT_EQ(Items(), 2U);
  struct Restart {
    // Counted from the first launch at noon, not from the previous restart.
    seconds after;
    std::vector<bool> ready;  ///< Of the chests, then of the packs.
  };
  // The rows lie 30 seconds to either side of the ends of the waits. The cool-downs began a little
  // after the noon launch, and the margin covers that delay: at 3630 seconds the first pack's 3600
  // are over, while the second pack's 10800 are not.
  for (const Restart& restart : {Restart{hours(1) - seconds(30), {false, false, false, false}},
                                 Restart{hours(1) + seconds(30), {false, false, true, false}},
                                 Restart{hours(3) + seconds(30), {false, false, true, true}},
                                 Restart{days(1) - seconds(30), {false, false, true, true}},
                                 Restart{days(1) + seconds(30), {true, false, true, true}},
                                 Restart{days(3) + seconds(30), {true, true, true, true}}}) {
    SCOPED_TRACE(restart.after.count());
    RestartAfter(restart.after);
    EXPECT_EQ(Items(), 2U) << "no chest given again";
    EXPECT_EQ(SavedItems(), 2U);
    // The home screen's marker needs only one ready item, so it is expected to be hidden in the
    // first row alone.
    const bool anyReady = std::ranges::find(restart.ready, true) != restart.ready.end();
    EXPECT_EQ(Shown(*Home().shopNoti), anyReady);
    OpenShop();
    const std::vector<AdvertItem> items = AdvertItems();
    // The order of `ready` must match that of AdvertItems, chests before packs, because both are
    // read by the same index.
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(items[i].name);
      EXPECT_EQ(Tappable(items[i].button()), restart.ready[i]);
      EXPECT_EQ(Shown(items[i].cooling()), !restart.ready[i]);
    }
  }
}

TEST_F(PopupShopTest, AChestBoughtWithCoinsRevealsItsItemWithoutACoolDownAndTooFewCoinsBuyNothing) {
  LaunchShopHome();
  OpenShop();
  ShopChestItem& chest = Chest(0);
  // One coin short of the price. The single coin added later makes the balance exactly the price,
  // which must be enough and leave zero.
  ThePlayer().AddCoin(chest.chestPrice - 1);
  Tap(chest.buyButton);
  EXPECT_EQ(Coins(), chest.chestPrice - 1) << "nothing charged";
  EXPECT_EQ(Items(), 0U);
  EXPECT_EQ(TextOf(*Screens().textNotEnoughtCoin->text), "Not enough coins");
  EXPECT_FALSE(Shown(*Shop().panelShowEquipment));

  ThePlayer().AddCoin(1);
  Tap(chest.buyButton);
  EXPECT_EQ(Coins(), 0);
  ASSERT_EQ(Items(), 1U);
  EXPECT_EQ(SavedItems(), 1U);
  EXPECT_EQ(Profile().nextChest1, DataPlayer::kNever) << "coins start no cool-down";
  EXPECT_TRUE(Shown(*Shop().panelShowEquipment));
  EXPECT_FALSE(Shown(*Shop().equipmentItem)) << "the reveal waits";
  // The item stays hidden until the reveal's delay has run out, so its picture, name and details
  // can be checked only after this.
  Run(PopupShop::kRevealSeconds + 0.1);
  const BaseEquipment& base = EquipmentController::Instance->lstOwned.front()->EquipmentBase;
  EXPECT_TRUE(Shown(*Shop().equipmentItem));
  EXPECT_EQ(Shop().equipmentItem->bg->sprite, SpriteManager::Instance->GetEquipmentBG(base.Rarity));
  EXPECT_EQ(Shop().equipmentItem->cachedEquip, EquipmentController::Instance->lstOwned.front());
  EXPECT_FALSE(Shop().equipmentItem->isInventory) << "the revealed item's details offer no use button";
  EXPECT_EQ(TextOf(*Shop().textEquipmentName),
            Helper::GetTranslation(std::string(EnumName(base.BaseEquipType)) + "_name"));
  EXPECT_TRUE(base.Rarity == ERarity::Common || base.Rarity == ERarity::Rare);

  Back();
  EXPECT_FALSE(Shown(*Shop().panelShowEquipment));
  EXPECT_TRUE(Shop().IsOpen()) << "the back key closes only the reveal";
  Back();
  EXPECT_FALSE(Shop().IsOpen());
}

TEST_F(PopupShopTest, TheChestsGiveTheirRaritiesInTheirShares) {
  LaunchShopHome();
  struct Share {
    int chest;
    ERarity rarity;
    double share;
  };
  // With 7000 draws the standard deviation of a measured share is below 0.006, so the tolerance of
  // 0.02 leaves more than three deviations for chance.
  constexpr int kDraws = 7000;
  // A share is a rarity's weight over the sum of its chest's weights. The first chest has 1 + 2.5
  // = 3.5, so Rare comes in about 28.6% of draws; the second has 1 + 2.5 + 7 = 10.5, so Legendary
  // comes in about 9.5%.
  for (const Share& expected :
       {Share{0, ERarity::Rare, 1 / 3.5}, Share{0, ERarity::Common, 2.5 / 3.5}, Share{1, ERarity::Legendary, 1 / 10.5},
        Share{1, ERarity::Mythical, 2.5 / 10.5}, Share{1, ERarity::Rare, 7 / 10.5}}) {
    SCOPED_TRACE(EnumName(expected.rarity));
    int hits = 0;
    for (int i = 0; i < kDraws; ++i)
      hits += Helper::GetRandomByPercent(Chest(expected.chest).rarityRates) == expected.rarity;
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, expected.share, 0.02);
  }
}

}  // namespace
}  // namespace orvell
