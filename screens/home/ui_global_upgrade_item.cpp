/*
 * Shows one permanent upgrade and handles its purchase. InitUI draws the card and subscribes it to
 * the upgrade event and the button, and OnDisable undoes both subscriptions. A tap either pays
 * with coins or starts a rewarded advert, depending on the balance at that moment. BuyUpgrade
 * doesn't redraw the card itself; the texts and icons follow through the event.
 */
#include "screens/home/ui_global_upgrade_item.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/player.h"
#include "screens/framework/advert.h"
#include "screens/framework/ui_base.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UiGlobalUpgradeItem> kUiGlobalUpgradeItem;

}  // namespace

void UiGlobalUpgradeItem::Describe(Fields& fields) {
  fields("damageIcon", damageIcon).Optional();
  fields("hpIcon", hpIcon).Optional();
  fields("rewardIcon", rewardIcon).Optional();
  fields("UpgradeType", UpgradeType);
  fields("icon", icon);
  fields("titleText", titleText);
  fields("valueText", valueText);
  fields("costText", costText);
  fields("iconCost", iconCost);
  fields("iconAds", iconAds);
  fields("buyButton", buyButton);
}

void UiGlobalUpgradeItem::InitUI() {
  // Drawn once directly, since the event only brings later changes.
  OnUpgradeChange();
  Events::Listen(Constant::ON_ADD_GLOBAL_UPGRADE, *this, [this] { OnUpgradeChange(); });
  buyButton->onClick.Add(*this, [this] { BuyUpgrade(); });
}

void UiGlobalUpgradeItem::OnDisable() {
  Events::StopListening(Constant::ON_ADD_GLOBAL_UPGRADE, *this);
  // The handle is tested because the button may be gone by the time the card is disabled.
  if (buyButton) buyButton->onClick.Remove(*this);
}

void UiGlobalUpgradeItem::OnUpgradeChange() {
  const Player& player = *Player::Instance;
  const int cost = player.GetGlobalUpgradeCost(UpgradeType);
  const bool affordable = player.CanBuyItem(cost);
  iconCost->SetActive(affordable);
  iconAds->SetActive(!affordable);
  valueText->SetText(fmt::format("+{}%", player.GetGlobalUpgradeValue(UpgradeType)));
  costText->SetText(std::to_string(cost));
}

void UiGlobalUpgradeItem::BuyUpgrade() {
  Player& player = *Player::Instance;
  // Read before the level is raised, so the coins taken below are the price of the level being
  // bought.
  const int cost = player.GetGlobalUpgradeCost(UpgradeType);
  if (!player.CanBuyItem(cost)) {
    // The reward acts only while the screen that offered it is still open.
    const UIBase* screen = Object().GetInParents<UIBase>();
    if (screen == nullptr) return;
    // The reward comes later, when the card may no longer exist. The callback therefore holds a
    // handle, which it tests, instead of a bare this pointer.
    const Handle<UiGlobalUpgradeItem> self(this);
    Advert::Rewarded(*screen, std::string(Analytics::rewarded_video_UpgradeTalent), [self] {
      if (self) Player::Instance->AddGlobalUpgrade(self->UpgradeType);
    });
    // The advert replaces the payment, so this path must not reach the coin deduction.
    return;
  }
  player.AddGlobalUpgrade(UpgradeType);
  player.AddCoin(-cost);
}

}  // namespace orvell
