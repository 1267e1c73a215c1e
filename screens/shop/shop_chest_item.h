#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/records/enumerations.h"

namespace orvell {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// An equipment chest of the shop: bought with coins at any time, or taken for an advert once per cool-down.
class ShopChestItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The advert's state and the time left of its cool-down.
  void InitUI();
  void OnClickBuy();
  void OnClickAds();
  /// A new item of a rarity drawn by `rarityRates`, saved, and revealed while the shop is open.
  void ReceivedReward();
  /// Whole seconds left of the advert's cool-down, 0 or less once the chest is ready.
  long long CountDown() const;

  /// The first chest, with the shorter cool-down; else the second.
  bool chest1 = true;
  int chestPrice = 0;
  /// The weight of each rarity that the chest gives.
  OrderedMap<ERarity, float> rarityRates;
  Handle<ui::Button> buyButton;
  Handle<ui::Text> txtPrice;
  /// Shown while the advert chest is ready.
  Handle<ui::Button> adsButton;
  /// Shown during the cool-down.
  Handle<SceneObject> adsOff;
  Handle<ui::Text> txtCooldown;
  bool activeAds = true;  ///< Not read.
};

}  // namespace orvell
