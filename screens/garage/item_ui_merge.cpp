/*
 * Holds one item and shows its frame and icon, or nothing. A tap on a filled slot empties it and
 * has the garage rebuild its grid, whose covers and ticks depend on what the slots hold.
 */
#include "screens/garage/item_ui_merge.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/equipment.h"
#include "foundation/sprite_manager.h"
#include "screens/garage/ui_equipment_item.h"
#include "screens/garage/ui_select_vehicle.h"

namespace orvell {
namespace {

const Registered<ItemUIMerge> kItemUIMerge;

}  // namespace

void ItemUIMerge::Describe(Fields& fields) {
  fields("isResult", isResult);
  fields("iconBg", iconBg);
  fields("iconItem", iconItem);
  fields("btn", btn);
  fields("canvasGroup", canvasGroup);
}

void ItemUIMerge::OnCreate() {
  btn->onClick.Add(*this, [this] { OnClicked(); });
  ClearEquip();
}

void ItemUIMerge::InitItem(const Item& equipment) {
  if (equipment == nullptr) return;
  // A fuse fades the input slots out and ClearEquip leaves them so; a refilled slot has to become
  // visible here.
  canvasGroup->SetAlpha(1);
  currentEquipment = equipment;
  btn->interactable = true;
  const SpriteManager& sprites = *SpriteManager::Instance;
  iconBg->sprite = sprites.GetEquipmentBG(equipment->EquipmentBase.Rarity);
  iconItem->sprite = sprites.GetEquipmentIcon(equipment->EquipmentBase.BaseEquipType);
  iconBg->Object().SetActive(true);
  iconItem->Object().SetActive(true);
}

void ItemUIMerge::ClearEquip() {
  currentEquipment = nullptr;
  iconBg->Object().SetActive(false);
  iconItem->Object().SetActive(false);
  btn->interactable = true;
}

void ItemUIMerge::OnClicked() {
  // The button stays interactable on an empty slot, so its taps end here.
  if (currentEquipment == nullptr) return;
  // Emptied before the refresh, since the cells read the slots while they are being filled.
  ClearEquip();
  if (UISelectVehicle* garage = UIEquipmentItem::ui()) garage->UpdateEquipment();
}

}  // namespace orvell
