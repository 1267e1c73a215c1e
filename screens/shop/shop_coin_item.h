#pragma once

#include "engine/scene/component.h"

namespace orvell {

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

/// A coin pack of the shop, taken for an advert once per cool-down; it grows with the highest unlocked zone.
class ShopCoinItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The pack's state, its cool-down and its coins.
  void InitUI();
  void OnClickAds();
  /// The coins that the pack gives now.
  int Coins() const;
  /// Whole seconds left of the cool-down, 0 or less once the pack is ready.
  long long CountDown() const;

  /// The first pack, with the shorter cool-down; else the second.
  bool isCoin1 = true;
  /// Coins per unlocked zone.
  int valueCoin = 0;
  /// Where the coins fly from.
  Handle<ui::RectTransform> iconCoin;
  Handle<ui::Text> txtCooldown;
  Handle<ui::Text> txtValueCoin;
  /// Shown while the pack is ready, with its advert button.
  Handle<SceneObject> adsOn;
  Handle<ui::Button> adsButton;
  /// Shown during the cool-down.
  Handle<SceneObject> adsOff;
};

}  // namespace orvell
