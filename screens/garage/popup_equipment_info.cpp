/*
 * Fills a panel with one item's details and zooms it out of the tapped cell to its resting place.
 * ShowUI sets up the motion, fills the panel through UpdateUI and opens the screen; the arrows
 * fill it again through Page without a new zoom. UpdateUI keeps the item for the use button and
 * its index for paging, and OnDisable puts the panel back at rest however far the zoom had come.
 */
#include "screens/garage/popup_equipment_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/debug_custom.h"
#include "foundation/equipment.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/sprite_manager.h"
#include "screens/framework/upper_case.h"

namespace orvell {
namespace {

const Registered<PopupEquipmentInfo> kPopupEquipmentInfo;

/// Paging gives up after this many equipped items in a row, which only a broken inventory has.
constexpr int kMostSteps = 100;
/// The scale that the panel zooms from.
constexpr float kZoomFrom = 0.1F;

void SetShown(const Handle<ui::Button>& button, bool shown) { button->Object().SetActive(shown); }

}  // namespace

// A fraction of 0.15 becomes about 15.000001, is written as 15.00 and trimmed to 15; 0.125 ends as
// 12.5.
std::string PopupEquipmentInfo::EffectValue(const BaseEquipment& base) {
  const double value = base.isIntValue ? base.valueEffect : base.valueEffect * 100.0;
  // Two decimals are more than any item has; what is below them is the float's rounding.
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  // The two decimals guarantee a point, and it stops the trimming of zeros: 100.00 becomes "100."
  // and then 100, not 1.
  if (text.back() == '.') text.pop_back();
  // A tiny negative value rounds to -0.00, which the trimming turns into "-0".
  return text == "-0" ? "0" : text;
}

// The value goes in as a string, so the placeholder in a translation must not ask for a number
// format.
std::string PopupEquipmentInfo::Description(const BaseEquipment& base) {
  const std::string key = fmt::format("{}_desc", EnumName(base.BaseEquipType));
  return fmt::format(fmt::runtime(Helper::GetTranslation(key)), EffectValue(base));
}

void PopupEquipmentInfo::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("saveArea", saveArea);
  fields("currentRect", currentRect);
  fields("txtTile", txtTile);
  fields("txtRarity", txtRarity);
  fields("txtInfo", txtInfo);
  fields("iconBg", iconBg);
  fields("icon", icon);
  fields("buttonUse", buttonUse);
  fields("btnNext", btnNext);
  fields("btnPrevious", btnPrevious);
  fields("timeShow", timeShow).That(timeShow >= 0, "must not be negative");
}

void PopupEquipmentInfo::OnCreate() {
  buttonUse->onClick.Add(*this, [this] { OnClickUse(); });
  btnNext->onClick.Add(*this, [this] { OnClickNext(); });
  btnPrevious->onClick.Add(*this, [this] { OnClickPrevious(); });
}

// Closing may cut the zoom short, so the tweens are stopped first and the panel then gets its
// parent, full scale and centre back.
void PopupEquipmentInfo::OnDisable() {
  UIBase::OnDisable();
  if (!currentRect || !saveArea) return;
  SceneObject& panel = currentRect->Object();
  Tweens::Kill(panel);
  panel.SetParent(&saveArea->Object());
  panel.SetLocalScale(1);
  currentRect->SetAnchoredPosition({0, 0});
}

void PopupEquipmentInfo::ShowUI(ui::RectTransform& startRect, const Item& equipment, bool activeUseButton) {
  cachedRect = &startRect;
  SceneObject& panel = currentRect->Object();
  Tweens::Kill(panel);
  // Out of the tapped cell: put on it, then back under its resting place where it now stands, and home from there.
  panel.SetLocalScale(kZoomFrom);
  panel.SetParent(&startRect.Object());
  currentRect->SetAnchoredPosition({0, 0});
  panel.SetParent(&saveArea->Object());
  currentRect->Sync();
  // Still the cell's place, but measured from the resting place, so that moving to zero brings the
  // panel home.
  const Vec2 from = currentRect->AnchoredPosition();
  // Real time lets the zoom play while run time stands still.
  Tweens::Between(*currentRect, from, Vec2(0), timeShow, [rect = currentRect](Vec2 at) {
    rect->SetAnchoredPosition(at);
  }).InRealTime();
  Tweens::Scale(panel, 1, timeShow).InRealTime();
  UpdateUI(equipment, activeUseButton);
  Show();
}

void PopupEquipmentInfo::UpdateUI(const Item& equipment, bool activeUseButton) {
  cachedEquip = equipment;
  const BaseEquipment& base = equipment->EquipmentBase;
  txtTile->SetText(UpperCase(base.EquipmentName.Text()));
  txtRarity->SetText(UpperCase(std::string(EnumName(base.Rarity))));
  txtRarity->color = SpriteManager::Instance->GetEquipmentColor(base.Rarity);
  txtInfo->SetText(Description(base));
  iconBg->sprite = SpriteManager::Instance->GetEquipmentBG(base.Rarity);
  icon->sprite = SpriteManager::Instance->GetEquipmentIcon(base.BaseEquipType);
  const EquipmentController& inventory = *EquipmentController::Instance;
  const auto unequipped = static_cast<int>(inventory.lstOwned.size() - inventory.lstEquiped.size());
  SetShown(buttonUse, activeUseButton);
  // The arrows need at least three unequipped items: 4 owned with 1 equipped leave 3, and they
  // show.
  SetShown(btnNext, activeUseButton && unequipped > 2);
  SetShown(btnPrevious, activeUseButton && unequipped > 2);
  if (activeUseButton) {
    const auto at = std::ranges::find(inventory.lstOwned, equipment);
    // An item that is not owned gets the list's size as its index; Page wraps it into range before
    // reading with it.
    currentIndex = static_cast<int>(at - inventory.lstOwned.begin());
  }
}

// Hides even with nothing to equip.
void PopupEquipmentInfo::OnClickUse() {
  if (cachedEquip != nullptr) EquipmentController::Instance->Equip(cachedEquip);
  Hide();
}

void PopupEquipmentInfo::OnClickNext() { Page(1); }
void PopupEquipmentInfo::OnClickPrevious() { Page(-1); }

// Moves at least one step, then on over equipped items in the same direction, and shows where it
// lands with the use button on.
void PopupEquipmentInfo::Page(int step) {
  const EquipmentController& inventory = *EquipmentController::Instance;
  const auto count = static_cast<int>(inventory.lstOwned.size());
  // With no items there is nothing to show, and the wrap below would divide by zero.
  if (count == 0) return;
  const auto equipped = [&inventory](const Item& item) {
    return std::ranges::find(inventory.lstEquiped, item) != inventory.lstEquiped.end();
  };
  // Adding the count again makes a negative remainder positive: one back from 0 among 5 gives -1,
  // then 4.
  const auto next = [&] { currentIndex = ((currentIndex + step) % count + count) % count; };
  next();
  int steps = 0;
  while (equipped(inventory.lstOwned[currentIndex])) {
    // With every item equipped the search would never end. After the error the item it stands on
    // is shown, equipped or not.
    if (++steps > kMostSteps) {
      DebugCustom::LogError("Check Logic");
      break;
    }
    next();
  }
  UpdateUI(inventory.lstOwned[currentIndex], true);
}

}  // namespace orvell
