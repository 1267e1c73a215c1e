/*
 * Gives a random piece of equipment for coins or for an advert. Both ways end in ReceivedReward,
 * which draws a rarity, asks EquipmentController for an item and hands it to the shop's reveal
 * panel. Only the advert way starts a cool-down, kept in the player's profile under one of two
 * fields that chest1 selects. PopupShop calls InitUI on its timer tick to show the time left.
 */
#include "screens/shop/shop_chest_item.h"

#include <algorithm>
#include <chrono>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "screens/shop/earned_reward.h"
#include "screens/shop/popup_shop.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<ShopChestItem> kShopChestItem;

}  // namespace

void ShopChestItem::Describe(Fields& fields) {
  fields("chest1", chest1);
  fields("chestPrice", chestPrice).Positive();
  fields("rarityRates", rarityRates)
      .NotEmpty()
      .That(std::ranges::all_of(rarityRates, [](const auto& entry) { return entry.second > 0; }),
            "every weight must be positive");
  fields("buyButton", buyButton);
  fields("txtPrice", txtPrice);
  fields("adsButton", adsButton);
  fields("adsOff", adsOff);
  fields("txtCooldown", txtCooldown);
  fields("activeAds", activeAds);
}

void ShopChestItem::OnEnable() {
  // The listeners are registered under this component and removed in OnDisable, so enabling it
  // again does not make one click count twice.
  buyButton->onClick.Add(*this, [this] { OnClickBuy(); });
  adsButton->onClick.Add(*this, [this] { OnClickAds(); });
}

void ShopChestItem::OnDisable() {
  // The button may already be gone when the chest is disabled.
  if (buyButton) buyButton->onClick.Remove(*this);
  if (adsButton) adsButton->onClick.Remove(*this);
}

long long ShopChestItem::CountDown() const {
  const DataPlayer& profile = Player::Instance->playerData;
  return chest1 ? profile.CountDownChest1() : profile.CountDownChest2();
}

void ShopChestItem::InitUI() {
  const long long left = CountDown();
  // Exactly one of the two is active: at 0 seconds left the advert button is already back.
  adsButton->Object().SetActive(left <= 0);
  adsOff->SetActive(left > 0);
  txtCooldown->SetText(Helper::ConvertTimer(static_cast<double>(left)));
  txtPrice->SetText(std::to_string(chestPrice));
}

void ShopChestItem::OnClickBuy() {
  Player& player = *Player::Instance;
  if (!player.CanBuyItem(chestPrice)) {
    Helper::ShowText(Constant::TXT_NOT_ENOUGH_COIN);
    return;
  }
  player.AddCoin(-chestPrice);
  ReceivedReward();
}

void ShopChestItem::OnClickAds() {
  const Handle<ShopChestItem> self(this);
  EarnedReward::Watch(std::string(Analytics::rewarded_video_Chest_Equipment), [self] {
    // The chest may be gone by the time the advert ends, and its fields are needed from here on.
    if (!self) return;
    DataPlayer& profile = Player::Instance->playerData;
    // These constants count days, while those of the coin packs count hours.
    const std::chrono::days wait(self->chest1 ? Constant::CHEST1_COOLDOWN : Constant::CHEST2_COOLDOWN);
    (self->chest1 ? profile.nextChest1 : profile.nextChest2) = Time::Utc() + wait;
    // The cool-down is set before this call because ReceivedReward ends in InitUI, which reads it
    // to switch the advert button off.
    self->ReceivedReward();
    // With the item, in the same commit: a restart must not give the chest again.
    profile.Save();
  });
}

void ShopChestItem::ReceivedReward() {
  const ERarity rarity = Helper::GetRandomByPercent(rarityRates);
  const EquipmentController::Item item = EquipmentController::Instance->GetNewEquipByRarity(rarity);
  if (!item) return;
  // With the shop closed or absent the item has still been given; only the reveal is left out.
  if (PopupShop* shop = Object().GetInParents<PopupShop>(); shop != nullptr && shop->IsOpen()) {
    shop->ShowEquipment(item);
  }
  InitUI();
}

}  // namespace orvell
