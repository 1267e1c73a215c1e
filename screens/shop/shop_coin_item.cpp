/*
 * Gives a pack of coins for an advert and then makes the player wait. OnClickAds starts the
 * advert; its reward sets the cool-down in the player's profile, adds the coins and refreshes the
 * display. isCoin1 selects which of two profile fields and waits the pack uses. PopupShop repeats
 * InitUI on its timer tick, so the countdown and the pack's return need no timer here.
 */
#include "screens/shop/shop_coin_item.h"

#include <chrono>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "screens/framework/ui_base.h"
#include "screens/framework/ui_manager.h"
#include "screens/shop/earned_reward.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<ShopCoinItem> kShopCoinItem;

}  // namespace

void ShopCoinItem::Describe(Fields& fields) {
  fields("isCoin1", isCoin1);
  fields("valueCoin", valueCoin).Positive();
  fields("iconCoin", iconCoin);
  fields("txtCooldown", txtCooldown);
  fields("txtValueCoin", txtValueCoin);
  fields("adsOn", adsOn);
  fields("adsButton", adsButton);
  fields("adsOff", adsOff);
}

void ShopCoinItem::OnEnable() {
  adsButton->onClick.Add(*this, [this] { OnClickAds(); });
}

void ShopCoinItem::OnDisable() {
  // The button may already be gone when the pack is disabled.
  if (adsButton) adsButton->onClick.Remove(*this);
}

// A valueCoin of 100 with maxMapUnlock at 3 gives 300. Display and payment both use this, so they
// agree for the same unlocked zone.
int ShopCoinItem::Coins() const { return valueCoin * Player::Instance->playerData.maxMapUnlock; }

long long ShopCoinItem::CountDown() const {
  const DataPlayer& profile = Player::Instance->playerData;
  return isCoin1 ? profile.CountDownCoin1() : profile.CountDownCoin2();
}

void ShopCoinItem::InitUI() {
  const long long left = CountDown();
  adsOn->SetActive(left <= 0);
  adsOff->SetActive(left > 0);
  // When the pack is ready the text keeps its last value, so a zero or negative time is not
  // written.
  if (left > 0) txtCooldown->SetText(Helper::ConvertTimer(static_cast<double>(left)));
  txtValueCoin->SetText(std::to_string(Coins()));
}

void ShopCoinItem::OnClickAds() {
  const Handle<ShopCoinItem> self(this);
  EarnedReward::Watch(std::string(Analytics::rewarded_video_shopCoin1), [self] {
    if (!self) return;
    const UIBase* shop = self->Object().GetInParents<UIBase>();
    // The flying coins are only for show and need an open shop; the payment below happens without
    // them.
    if (UIManager* screens = UIManager::Instance; screens != nullptr && shop != nullptr && shop->IsOpen()) {
      screens->PlayFxCoin(*self->iconCoin);
    }
    DataPlayer& profile = Player::Instance->playerData;
    // The wait is in hours and counts from the moment the reward arrives, not from the click.
    const std::chrono::hours wait(self->isCoin1 ? Constant::COIN1_COOLDOWN : Constant::COIN2_COOLDOWN);
    (self->isCoin1 ? profile.nextCoin1 : profile.nextCoin2) = Time::Utc() + wait;
    Player::Instance->AddCoin(self->Coins());  // Saves the cool-down with the coins.
    // Switches the pack to its cool-down at once instead of at the next tick.
    self->InitUI();
  });
}

}  // namespace orvell
