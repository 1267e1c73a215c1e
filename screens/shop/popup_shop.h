#pragma once

#include <memory>
#include <vector>

#include "screens/framework/ui_base.h"

namespace orvell {

class Equipment;
class ShopChestItem;
class ShopCoinItem;
class UIEquipmentItem;
namespace ui {
class Text;
}

/// The shop: two equipment chests and two coin packs with their advert cool-downs, and a panel that reveals the
/// item that a chest gave.
class PopupShop : public UIBase {
 public:
  /// Scaled seconds before the revealed item shows.
  static constexpr double kRevealSeconds = 0.5;

  void Describe(Fields& fields) override;
  void InitUI() override;
  /// With the reveal panel open, closes only that.
  void Hide() override;

  /// The items' states and countdowns, once a second.
  void OnUpdateUI();
  void ShowEquipment(const std::shared_ptr<Equipment>& item);
  void ClosePopupEquipment();

  std::vector<Handle<ShopChestItem>> chestItem;
  std::vector<Handle<ShopCoinItem>> coinItems;
  /// The reveal panel, its item's cell, its name and the button that closes it.
  Handle<SceneObject> panelShowEquipment;
  Handle<UIEquipmentItem> equipmentItem;
  Handle<ui::Text> textEquipmentName;
  Handle<ui::Button> closeEquipment;

 private:
  Routine IEShowEquipment(std::shared_ptr<Equipment> item);

  RoutineHandle reveal;
};

}  // namespace orvell
