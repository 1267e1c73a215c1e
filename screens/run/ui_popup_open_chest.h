#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "foundation/records/enumerations.h"
#include "gameplay/skills/upgrade_result.h"
#include "screens/framework/ui_base.h"
#include "screens/run/waiting_showings.h"

namespace orvell {

class SkillSlotItem;
class UIChest;
namespace ui {
class Text;
}

/// The boss chest: its tier rolled, one tier up for an advert, the chest opened, and its 1, 3 or 5 results shown in
/// turn and granted. One that comes while the screen is up is shown after it.
class UIPopupOpenChest : public UIBase {
 public:
  /// Real seconds between the lid's opening and the results.
  static constexpr double kResultsDelay = 0.3;

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnDisable() override;

  /// Only after the results.
  bool CanBack() const override;
  /// Waits for the showing that is up, if any.
  void Show() override;
  void InitUI() override;
  void AfterHideAction() override;

  /// The upgrade button.
  void OnAdsClick();
  /// The open button.
  void OnOpenClick();

  /// A tier by the chests' weights; with luck, a second draw that weighs more takes its place.
  static TypeChest RollTier();
  /// The results of a tier.
  static int ResultCount(TypeChest tier) { return 2 * static_cast<int>(tier) + 1; }
  TypeChest CurrentChestType() const { return currentChestType; }
  const std::vector<UpgradeResult>& Results() const { return dicSkill; }
  UIChest* CurrentChest() const { return currentChest; }
  int Waiting() const { return waiting.Count(); }

  Handle<SceneObject> chestUI;
  Template<UIChest> WoodenChest;
  Template<UIChest> SilverChest;
  Template<UIChest> GoldenChest;
  Handle<SceneObject> buttonUpgrade;
  Handle<SceneObject> buttonOpen;
  Handle<SceneObject> buttonClose;
  Handle<SceneObject> panelSkill;
  float iconStartScale = 0.1F;
  /// Real seconds.
  float scaleDuration = 1.5F;
  std::vector<Handle<SkillSlotItem>> skillSlotItems;
  Handle<SceneObject> content;
  Handle<ui::Text> textCountOpen;
  Handle<ui::Text> textCountUpgrade;

 private:
  void UpgareChest();
  void MakeChest();
  void DestroyChest();
  void OnOpenChest();
  Routine IEShowResults();
  void TakeSkill();

  TypeChest currentChestType = TypeChest::Wooden;
  std::vector<UpgradeResult> dicSkill;
  bool takeSkill = false;
  Handle<UIChest> currentChest;
  WaitingShowings waiting{*this};
};

}  // namespace orvell
