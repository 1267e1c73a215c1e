/*
 * Keeps a wheel segment's prize and pays it. UpdateText sets the label and rewardValue together,
 * so ReceiveReward pays the number last shown.
 */
#include "screens/shop/lucky_wheel_ui_item.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/player.h"
#include "screens/framework/ui_manager.h"

namespace orvell {
namespace {

const Registered<LuckyWheelUIItem> kLuckyWheelUIItem;

}  // namespace

void LuckyWheelUIItem::Describe(Fields& fields) {
  fields("textCoin", textCoin);
  fields("wedge", wedge);
}

void LuckyWheelUIItem::ReceiveReward() {
  Player::Instance->AddCoin(rewardValue);
  auto* rect = Object().Get<ui::RectTransform>();
  // The coins are already paid; without a screen manager or a rect only the flying coins are left
  // out.
  if (UIManager* screens = UIManager::Instance; screens != nullptr && rect != nullptr) screens->PlayFxCoin(*rect);
}

void LuckyWheelUIItem::UpdateText(int coin) {
  rewardValue = coin;
  textCoin->SetText(std::to_string(coin));
}

}  // namespace orvell
