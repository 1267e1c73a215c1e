#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "screens/framework/ui_base.h"

namespace orvell {

class Equipment;
struct BaseEquipment;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// The details of one item: its name, rarity and what it does. It zooms out of the cell that was tapped. Opened
/// from the garage it also equips the item, and pages through the items that are not equipped.
class PopupEquipmentInfo : public UIBase {
 public:
  using Item = std::shared_ptr<Equipment>;

  /// The value of the item's effect as its description puts it: an amount, or a fraction as a percent, written with
  /// no more decimals than it has (15, not 15.000001).
  static std::string EffectValue(const BaseEquipment& base);
  /// Its description, with its value in place.
  static std::string Description(const BaseEquipment& base);

  void Describe(Fields& fields) override;
  void InitUI() override {}
  void OnCreate() override;
  void OnDisable() override;

  void ShowUI(ui::RectTransform& startRect, const Item& equipment, bool activeUseButton);
  void UpdateUI(const Item& equipment, bool activeUseButton);
  void OnClickUse();
  void OnClickNext();
  void OnClickPrevious();

  /// Where the panel rests.
  Handle<ui::RectTransform> saveArea;
  /// The panel.
  Handle<ui::RectTransform> currentRect;
  Handle<ui::Text> txtTile;
  Handle<ui::Text> txtRarity;
  Handle<ui::Text> txtInfo;
  Handle<ui::Image> iconBg;
  Handle<ui::Image> icon;
  Handle<ui::Button> buttonUse;
  Handle<ui::Button> btnNext;
  Handle<ui::Button> btnPrevious;
  /// Real seconds of the zoom.
  float timeShow = 0.2F;
  Item cachedEquip;
  Handle<ui::RectTransform> cachedRect;
  /// Of the shown item among all owned ones.
  int currentIndex = 0;

 private:
  /// Steps through the owned items by `step`, past the equipped one.
  void Page(int step);
};

}  // namespace orvell
