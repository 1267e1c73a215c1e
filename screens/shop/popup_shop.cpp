/*
 * Keeps the shop's chests and coin packs current on the timer tick and reveals the item that a
 * chest gave. A chest calls ShowEquipment, which starts a routine that opens the panel, waits and
 * then fills in the item. The routine's handle is shared by ShowEquipment, ClosePopupEquipment and
 * Hide, and each stops it first, so at most one reveal is under way.
 */
#include "screens/shop/popup_shop.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/core/enum_names.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/equipment.h"
#include "foundation/helper.h"
#include "screens/garage/ui_equipment_item.h"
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
  // Repeating the items' setup lets a chest or pack whose cool-down runs out become available
  // while the shop stays open.
  for (ShopChestItem* chest : chestItem) chest->InitUI();
  for (ShopCoinItem* pack : coinItems) pack->InitUI();
}

void PopupShop::Hide() {
  StopRoutine(reveal);
  // The first Hide with the panel open leaves the shop up and still listening to the timer; the
  // next one closes the shop.
  if (panelShowEquipment->IsActiveInScene()) {
    ClosePopupEquipment();
    return;
  }
  Events::StopListening(Constant::TIMER_TICK_EVENT, *this);
  UIBase::Hide();
}

void PopupShop::ShowEquipment(const std::shared_ptr<Equipment>& item) {
  // Without this, an earlier reveal still waiting could put its item over the newer one.
  StopRoutine(reveal);
  reveal = StartRoutine(IEShowEquipment(item));
}

// The item is taken by value because the routine outlives the call that starts it: its own shared
// pointer keeps the item alive across the wait, where a reference could dangle.
Routine PopupShop::IEShowEquipment(std::shared_ptr<Equipment> item) {
  panelShowEquipment->SetActive(true);
  // The cell and the name may still hold the last item, so both are cleared for the length of the
  // wait.
  equipmentItem->Object().SetActive(false);
  textEquipmentName->SetText({});
  co_await Wait::Seconds(kRevealSeconds);
  // Outside the garage: a tap shows the item's details without the use button.
  equipmentItem->Init(item, false, false);
  equipmentItem->Object().SetActive(true);
  textEquipmentName->SetText(
      Helper::GetTranslation(std::string(EnumName(item->EquipmentBase.BaseEquipType)) + "_name"));
}

void PopupShop::ClosePopupEquipment() {
  StopRoutine(reveal);
  panelShowEquipment->SetActive(false);
}

}  // namespace orvell
