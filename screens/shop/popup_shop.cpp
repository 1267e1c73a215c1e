#include "screens/shop/popup_shop.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/core/enum_names.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/equipment.h"
#include "foundation/helper.h"
#include "foundation/sprite_manager.h"
#include "screens/framework/screen_hooks.h"
#include "screens/shop/shop_chest_item.h"
#include "screens/shop/shop_coin_item.h"

namespace orvell {
namespace {

const Registered<PopupShop> kPopupShop;

}  // namespace

void PopupShop::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("chestItem", chestItem).NotEmpty();
  fields("coinItems", coinItems).NotEmpty();
  fields("panelShowEquipment", panelShowEquipment);
  fields("equipmentItem", equipmentItem);
  fields("textEquipmentName", textEquipmentName);
  fields("closeEquipment", closeEquipment);
}

void PopupShop::InitUI() {
  panelShowEquipment->SetActive(false);
  Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { OnUpdateUI(); });
  Wire(closeEquipment, [this] { ClosePopupEquipment(); });
  OnUpdateUI();
}

void PopupShop::OnUpdateUI() {
  for (ShopChestItem* chest : chestItem) chest->InitUI();
  for (ShopCoinItem* pack : coinItems) pack->InitUI();
}

void PopupShop::Hide() {
  StopRoutine(reveal);
  if (panelShowEquipment->IsActiveInScene()) {
    ClosePopupEquipment();
    return;
  }
  Events::StopListening(Constant::TIMER_TICK_EVENT, *this);
  UIBase::Hide();
}

void PopupShop::ShowEquipment(const std::shared_ptr<Equipment>& item) {
  StopRoutine(reveal);
  reveal = StartRoutine(IEShowEquipment(item));
}

Routine PopupShop::IEShowEquipment(std::shared_ptr<Equipment> item) {
  panelShowEquipment->SetActive(true);
  equipmentItem->SetActive(false);
  textEquipmentName->SetText({});
  co_await Wait::Seconds(kRevealSeconds);
  const BaseEquipment& base = item->EquipmentBase;
  if (Hooks().initEquipmentCell) {
    Hooks().initEquipmentCell(*equipmentItem, *item);
  } else {
    equipmentItem->Get<ui::Image>()->sprite = SpriteManager::Instance->GetEquipmentBG(base.Rarity);
    if (SceneObject* icon = equipmentItem->Find("Icon")) {
      icon->Get<ui::Image>()->sprite = SpriteManager::Instance->GetEquipmentIcon(base.BaseEquipType);
    }
  }
  equipmentItem->SetActive(true);
  textEquipmentName->SetText(Helper::GetTranslation(std::string(EnumName(base.BaseEquipType)) + "_name"));
}

void PopupShop::ClosePopupEquipment() {
  StopRoutine(reveal);
  panelShowEquipment->SetActive(false);
}

}  // namespace orvell
