#pragma once

#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "foundation/records/enumerations.h"
#include "screens/framework/ui_base.h"

namespace orvell {

class CarController;
class EquipmentGrid;
class Equipment;
class ItemUIMerge;
class PoolingObject;
class Skeleton;
class UIEquipmentItem;
class VehicleInfoPanel;
class VehicleShowcase;
struct Sprite;
struct VehicleConfig;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The garage: the player browses the vehicles, selects an owned one, unlocks a locked one by coins, by a reached
/// condition or by adverts, and upgrades the one shown, whose hit points and damage count up to their new values.
/// Below, the equipment: the one equipped item, a grid of the others, and a fuse mode in which two items of one
/// rarity go into a machine and come out as one of the next rarity.
class UISelectVehicle : public UIBase {
 public:
  using Item = std::shared_ptr<Equipment>;

  /// Real seconds that the hit points and the damage count for, and that their change hints fade in.
  static constexpr float kCountSeconds = 1;
  // Scaled seconds of the fuse's steps.
  static constexpr double kFuseFadeSeconds = 0.75;
  static constexpr double kFuseBreakSeconds = 0.2;
  static constexpr double kFuseSoundSeconds = 0.45;
  static constexpr double kFuseDoneSeconds = 0.75;
  static constexpr double kFuseResultSeconds = 0.25;
  static constexpr double kFuseShowSeconds = 1;

  void Describe(Fields& fields) override;
  /// The texts that it asks for by name are there.
  void Check(Checks& checks) const override;
  void OnCreate() override;
  void InitUI() override;
  /// With the information panel open, closes only that.
  void Hide() override;
  void AfterHideAction() override;

  void UpdateEquipment();
  void OnUpdateUI();
  void NextCar();
  void PreviousCar();
  void SelectCar();
  /// The buy and the unlock buttons.
  void UnlockCar();
  void UpgradeCar();
  void UpgradeAds();
  /// An advert toward the unlock of the vehicle shown.
  void AdsCar();
  void OnClickEquipped();
  void OnClickMerge();
  void ClickEquipOnMergeUI(const Item& item);
  void OnClickFuse();
  void OnClickInfo();
  void ClickInfoClose();
  /// Developer tool: a new item of a rarity drawn as the run's drops draw them.
  void HackEquipment();

  ERarity CachedRarity() const { return cachedRarity; }
  /// Browsing and upgrading wait for the count of an upgrade or of a change of equipment.
  bool IsLocked() const;
  CarController& controller() const;
  const VehicleConfig& config() const;
  bool currentUpgrade() const;

  const Sprite* coinSprite = nullptr;
  const Sprite* killSprite = nullptr;
  Handle<SceneObject> conditionText;
  Handle<SceneObject> selectedButton;
  /// Where the upgrade effect bursts.
  Handle<SceneObject> carVisualizeParent;
  Handle<ui::Button> adsButton;
  Handle<ui::Text> textCoins;
  Handle<ui::Text> textName;
  Handle<ui::Text> textLevel;
  Handle<ui::Text> textBuyCost;
  Handle<ui::Text> textUpgradeCost;
  Handle<ui::Text> textUnlockCondition;
  Handle<ui::Text> textUnlockValue;
  Handle<ui::Text> textMaxHpCurrentValue;
  Handle<ui::Text> textDamageCurrentValue;
  Handle<ui::Text> textMaxHpAdd;
  Handle<ui::Text> textDamageAdd;
  Handle<ui::Text> textAdsCount;
  Handle<ui::Button> previousCar;
  Handle<ui::Button> nextCar;
  Handle<ui::Button> SelectButton;
  Handle<ui::Button> BuyButton;
  Handle<ui::Button> UnlockButton;
  Handle<ui::Button> UpgradeButton;
  Handle<ui::Button> UpgradeButtonAds;
  Handle<ui::Button> btnEquiped;
  Handle<ui::Button> mergeButton;
  /// Says what the fuse-mode button does: open the fuse machine, or leave it.
  Handle<ui::Text> mergeButtonLabel;
  Handle<ui::Button> fuseButton;
  Handle<ui::Button> infoButton;
  Handle<ui::Button> infoCloseButton;
  Handle<ui::Button> hackEquipmentButton;
  Handle<ui::Image> gunImage;
  Handle<ui::Image> conditionImage;
  /// The vehicle shown, drawn on the screen.
  Handle<VehicleShowcase> showcase;
  Template<PoolingObject> fxUpgrade;
  Handle<EquipmentGrid> equipmentParent;
  Handle<ui::Image> equipedBG;
  Handle<ui::Image> equipedIcon;
  Handle<SceneObject> MergeUI;
  Handle<ItemUIMerge> slot1;
  Handle<ItemUIMerge> slot2;
  Handle<ItemUIMerge> slotResult;
  /// The fuse machine, which plays "Merge3" for a fuse and "animation" at rest.
  Handle<Skeleton> skelGraphic;
  Handle<SceneObject> goFxMergeDone;
  Handle<SceneObject> goFxBreakItem1;
  Handle<SceneObject> goFxBreakItem2;
  Handle<VehicleInfoPanel> infoPanel;
  /// The hints' colours: a value that rose, and one that fell.
  Color riseColor{0.35F, 0.81F, 0.42F, 1};
  Color fallColor{1, 0.3F, 0.37F, 1};

  Tween hpTween;
  Tween dmgTween;
  /// The vehicle whose values the labels show, and those values.
  EVehicleType currentVehicleType = EVehicleType::Machine_Gun_Vehicle;
  int currentValueHp = 0;
  int currentValueDmg = 0;
  /// The shown vehicle's values changed without an upgrade, and count to their new ones.
  bool needUpgrade = false;
  /// The grid waits while a fuse runs.
  bool waitUpdate = false;
  /// The first refresh after a show, which counts nothing.
  bool firstOpen = false;
  bool isMergeUI = false;

 private:
  /// Counts the label from the shown value to `to`, with its hint; false when the shown value is `to` already.
  bool CountTo(const Handle<ui::Text>& label, const Handle<ui::Text>& hint, int& shown, int to, float amount,
               Tween& tween);
  void UnlockState();
  void SpawnUpgradeEffect();
  /// The coins, and which upgrade button the shown vehicle offers.
  void RefreshPrices();
  Routine IEFuse();
  /// The garage's rewarded adverts: the reward goes to the vehicle that it was watched for, when it comes.
  void RewardedForShown(std::string_view placement, const Callback<void(EVehicleType)>& reward);

  ERarity cachedRarity = ERarity::Common;
  bool fusing = false;
  /// Whether the back key closes the screen when no fuse holds it.
  bool backCloses = false;
};

}  // namespace orvell
