/*
 * Draws one item as a cell and decides what a tap on it does. Init sets the look, the mode and
 * whether the cell can be tapped; in fuse mode it asks the garage's two input slots what to cover
 * and tick, so the cell must be set up again whenever they change. OnClicked passes the item to
 * the garage in fuse mode and otherwise opens the details popup, which zooms out of this cell.
 */
#include "screens/garage/ui_equipment_item.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constant.h"
#include "foundation/equipment.h"
#include "foundation/sprite_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/garage/item_ui_merge.h"
#include "screens/garage/popup_equipment_info.h"
#include "screens/garage/ui_select_vehicle.h"

namespace orvell {
namespace {

const Registered<UIEquipmentItem> kUIEquipmentItem;

void Show(const Handle<ui::Image>& image, const Sprite* sprite) {
  image->sprite = sprite;
  image->Object().SetActive(sprite != nullptr);
}

}  // namespace

void UIEquipmentItem::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("interactiveButton", interactiveButton);
  fields("bg", bg);
  fields("icon", icon);
  fields("blackCover", blackCover);
  fields("checkObj", checkObj);
}

void UIEquipmentItem::OnCreate() {
  interactiveButton->onClick.Add(*this, [this] { OnClicked(); });
}

// Null too when the screen held there is of another class, so callers have to check.
UISelectVehicle* UIEquipmentItem::ui() {
  const UIManager* screens = UIManager::Instance;
  return screens != nullptr ? dynamic_cast<UISelectVehicle*>(screens->uISelectVehicle.Get()) : nullptr;
}

void UIEquipmentItem::Init(const Item& equipment, bool inventory, bool merge) {
  isInventory = inventory;
  mergeUI = merge;
  // Kept apart from cachedEquip, which an empty cell does not reset.
  showing = equipment != nullptr;
  if (equipment != nullptr) {
    cachedEquip = equipment;
    const SpriteManager& sprites = *SpriteManager::Instance;
    Show(bg, sprites.GetEquipmentBG(equipment->EquipmentBase.Rarity));
    Show(icon, sprites.GetEquipmentIcon(equipment->EquipmentBase.BaseEquipType));
  } else {
    bg->Object().SetActive(false);
    icon->Object().SetActive(false);
  }
  bool covered = false;
  bool ticked = false;
  // Outside fuse mode, or for an empty cell, the garage stays null and both marks are off.
  const UISelectVehicle* garage = merge && equipment != nullptr ? ui() : nullptr;
  if (garage != nullptr) {
    const ERarity rarity = equipment->EquipmentBase.Rarity;
    const bool picking = garage->slot1->CachedEquipment() != nullptr || garage->slot2->CachedEquipment() != nullptr;
    // Once either slot is filled, other rarities are covered. Items at MAX_RARITY or above are
    // covered even while both slots are empty.
    covered = (picking && rarity != garage->CachedRarity()) || static_cast<int>(rarity) >= Constant::MAX_RARITY;
    // Compares the objects themselves, so a second item of the same kind and rarity gets no tick.
    ticked = garage->slot1->CachedEquipment() == equipment || garage->slot2->CachedEquipment() == equipment;
  }
  blackCover->SetActive(covered);
  checkObj->SetActive(ticked);
  // A ticked cell of the picked rarity can still be tapped, which takes its item out again.
  interactiveButton->interactable = equipment != nullptr && !covered;
}

void UIEquipmentItem::OnClicked() {
  if (mergeUI) {
    if (UISelectVehicle* garage = ui()) garage->ClickEquipOnMergeUI(cachedEquip);
    return;
  }
  const UIManager* screens = UIManager::Instance;
  auto* popup = screens != nullptr ? dynamic_cast<PopupEquipmentInfo*>(screens->popupEquipmentInfo.Get()) : nullptr;
  auto* rect = Object().Get<ui::RectTransform>();
  if (popup != nullptr && rect != nullptr && cachedEquip != nullptr) popup->ShowUI(*rect, cachedEquip, isInventory);
}

}  // namespace orvell
