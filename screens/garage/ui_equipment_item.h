#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "foundation/pooling/pooling_object.h"

namespace orvell {

class Equipment;
class UISelectVehicle;
namespace ui {
class Button;
class Image;
}  // namespace ui

/// One cell of equipment: the item's rarity frame and kind icon. In the garage's fuse mode it is covered when it
/// cannot go into the fuse machine and ticked while it sits in it; otherwise a tap opens the item's details.
class UIEquipmentItem : public PoolingObject {
 public:
  using Item = std::shared_ptr<Equipment>;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// An empty cell for no item, which keeps the item it last showed and takes no taps. `inventory`: the cell lies
  /// in the garage, whose details offer to equip the item.
  void Init(const Item& equipment, bool inventory, bool merge);
  void OnClicked();
  /// Shows an item now, rather than an empty place.
  bool ShowsItem() const { return showing; }
  /// The garage, when the game has one.
  static UISelectVehicle* ui();

  Handle<ui::Button> interactiveButton;
  Handle<ui::Image> bg;
  Handle<ui::Image> icon;
  /// Over an item that cannot be picked for fusing.
  Handle<SceneObject> blackCover;
  /// On an item that sits in the fuse machine.
  Handle<SceneObject> checkObj;
  Item cachedEquip;
  bool isInventory = false;
  bool mergeUI = false;

 private:
  bool showing = false;
};

}  // namespace orvell
