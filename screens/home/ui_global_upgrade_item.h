#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "foundation/records/enumerations.h"

namespace orvell {

struct Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One card of the permanent upgrades: its gain and the price of its next level, bought with coins or, while
/// coins are short, with an advert. Levels have no upper bound.
class UiGlobalUpgradeItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

  /// Called by the home screen each time it opens.
  void InitUI();
  void OnUpgradeChange();
  void BuyUpgrade();

  const Sprite* damageIcon = nullptr;  ///< Not read: the card's icon is set in its layout.
  const Sprite* hpIcon = nullptr;      ///< Not read.
  const Sprite* rewardIcon = nullptr;  ///< Not read.
  GolobalUpgrade UpgradeType = GolobalUpgrade::Hp_Increase;
  Handle<ui::Image> icon;
  Handle<ui::Text> titleText;
  /// The current gain, as "+20%".
  Handle<ui::Text> valueText;
  /// The price of the next level.
  Handle<ui::Text> costText;
  /// Shown when the coins cover the price, as the tap then pays with them.
  Handle<SceneObject> iconCost;
  /// Shown when they do not, as the tap then plays an advert.
  Handle<SceneObject> iconAds;
  Handle<ui::Button> buyButton;
};

}  // namespace orvell
