#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "screens/framework/ui_base.h"

namespace orvell {

class UIEquipmentItem;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

/// What the win and the lose popups share: the run's kills, coins and dropped equipment, an advert that multiplies
/// the coins, and a closing button, shown after a while, that pays the run into the profile once and ends it.
class UIPopupResult : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void AfterHideAction() override;

  void OnClickAds();
  /// The coins of the run, times `multiple`, counted up.
  void DoubleReward();
  /// Pays the run's coins (multiplied if the advert was watched) and kills, once, and ends the run.
  void TakeReward();

  Handle<SceneObject> RewardButton;
  /// The closing button.
  Handle<SceneObject> noThanks;
  Handle<ui::Text> noThanksText;
  Handle<ui::Text> textZone;
  Handle<ui::Text> textKillCount;
  Handle<ui::Text> textCoin;
  Handle<ui::Text> textMultiple;
  Handle<ui::RectTransform> bgRect;
  /// The background's height with no equipment, in canvas units.
  float startRectY = 600;
  /// Holds the dropped items' cells, and grows with them.
  Handle<ui::RectTransform> equipmentRect;
  Template<UIEquipmentItem> equipmentCell;
  int multiple = 2;
  /// Coins that the popup shows it will add.
  int currentCoin = 0;
  int currentKill = 0;
  /// The advert was watched on this showing.
  bool showAds = false;
  std::vector<Handle<UIEquipmentItem>> lstEquipmentItems;

 protected:
  /// Starts a showing: the run's totals, the equipment, the buttons.
  void InitResult();
  /// Counts the shown coins up to `target` over `seconds` of real time.
  void CountCoins(int target, float seconds, const Action& done = nullptr);
  Routine IEActiveNoThanks();
  virtual bool IsWin() const = 0;

 private:
  Routine IEFitEquipment();
  void ShowCoins(int coins);

  /// The run's totals, taken when the popup opens: what is paid, whatever the counter shows.
  int runCoins = 0;
  int runKills = 0;
  bool paid = false;
  Tween coinCount;
};

}  // namespace orvell
