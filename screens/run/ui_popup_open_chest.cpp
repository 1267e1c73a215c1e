/*
 * Runs the boss chest popup from a random tier to the skills granted. InitUI rolls the tier,
 * resets the cards and builds the chest, and an advert can raise the tier by one while the chest
 * is still closed. OnOpenClick starts the chest's animation; its OnOpenChest callback starts the
 * results routine, which draws the skills, shows their cards and grants them. Show asks the
 * waiting queue first, and AfterHideAction tells that queue to open the next one.
 */
#include "screens/run/ui_popup_open_chest.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/data_zone_chest_drop.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/advert.h"
#include "screens/run/skill_slot_item.h"
#include "screens/run/ui_chest.h"
#include "screens/run/ui_select_skill.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UIPopupOpenChest> kUIPopupOpenChest;

/// The open button's words for a tier's results, and the upgrade button's for the tier above.
std::string YieldText(int results) { return Helper::GetTranslation(fmt::format("lb_get_{}_skill", results)); }

}  // namespace

void UIPopupOpenChest::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("chestUI", chestUI);
  fields("WoodenChest", WoodenChest);
  fields("SilverChest", SilverChest);
  fields("GoldenChest", GoldenChest);
  fields("buttonUpgrade", buttonUpgrade);
  fields("buttonOpen", buttonOpen);
  fields("buttonClose", buttonClose);
  fields("panelSkill", panelSkill);
  fields("iconStartScale", iconStartScale);
  fields("scaleDuration", scaleDuration);
  fields("skillSlotItems", skillSlotItems);
  fields("content", content);
  fields("textCountOpen", textCountOpen);
  fields("textCountUpgrade", textCountUpgrade);
}

void UIPopupOpenChest::Check(Checks& checks) const {
  checks.That(std::cmp_greater_equal(skillSlotItems.size(), ResultCount(TypeChest::Golden)),
              "skillSlotItems must hold a card for each result of a golden chest");
  checks.That(scaleDuration > 0, "scaleDuration must be above 0");
}

void UIPopupOpenChest::OnDisable() {
  UIBase::OnDisable();
  DestroyChest();
}

// The close button appears only after the skills are granted, so the back key cannot leave the
// popup before that.
bool UIPopupOpenChest::CanBack() const { return !isClosing && buttonClose->IsActive(); }

void UIPopupOpenChest::Show() {
  if (!waiting.Defer()) UIBase::Show();
}

TypeChest UIPopupOpenChest::RollTier() {
  const OrderedMap<TypeChest, int>& weights = DataManager::Instance->dataZoneChestDrop->RateChestBoss;
  TypeChest tier = Helper::GetRandomByPercent(weights);
  // The weight itself says how common a tier is. If the draws weigh 70 and 10, the one with 10 is
  // kept whichever came first; at equal weights the first draw stays.
  if (Helper::IsLuckApply()) {
    const TypeChest second = Helper::GetRandomByPercent(weights);
    // Luck keeps the rarer of two draws, never one as common.
    if (weights.at(second) > weights.at(tier)) tier = second;
  }
  return tier;
}

void UIPopupOpenChest::InitUI() {
  // Reset at each opening, or TakeSkill would grant nothing from the second chest on.
  takeSkill = false;
  dicSkill.clear();
  currentChestType = RollTier();
  Wire(buttonUpgrade->Get<ui::Button>(), [this] { OnAdsClick(); });
  Wire(buttonOpen->Get<ui::Button>(), [this] { OnOpenClick(); });
  buttonUpgrade->SetActive(true);
  buttonOpen->SetActive(true);
  buttonClose->SetActive(false);
  panelSkill->SetActive(false);
  textCountOpen->SetText("");
  textCountUpgrade->SetText("");
  for (const Handle<SkillSlotItem>& card : skillSlotItems) {
    // A tween left over from the last opening would go on changing the scale that is set below.
    Tweens::Kill(card->Object());
    card->Object().SetActive(false);
    card->Object().SetLocalScale(iconStartScale);
  }
  Tweens::Kill(*content);
  content->SetLocalScale(iconStartScale);
  DestroyChest();
  MakeChest();
  textCountOpen->SetText(YieldText(ResultCount(currentChestType)));
  if (currentChestType == TypeChest::Golden) {
    buttonUpgrade->SetActive(false);
  } else {
    // The tier above is taken to give two results more than this one, which has to agree with
    // ResultCount.
    textCountUpgrade->SetText(YieldText(ResultCount(currentChestType) + 2));
  }
}

void UIPopupOpenChest::MakeChest() {
  Template<UIChest> chest = currentChestType == TypeChest::Golden   ? GoldenChest
                            : currentChestType == TypeChest::Silver ? SilverChest
                                                                    : WoodenChest;
  currentChest = Handle<UIChest>(&Instantiate(chest, chestUI.Get()));
}

// May be called with no chest present, as on the first InitUI. The handle is cleared so that
// OnOpenClick refuses until MakeChest has run.
void UIPopupOpenChest::DestroyChest() {
  if (UIChest* chest = currentChest) Destroy(chest->Object());
  currentChest = {};
}

void UIPopupOpenChest::OnAdsClick() {
  if (!IsOpen() || currentChestType == TypeChest::Golden) return;
  Advert::Rewarded(*this, std::string(Analytics::rewarded_video_BossChest), [this] { UpgareChest(); });
}

void UIPopupOpenChest::UpgareChest() {
  // Only before the chest is opened: the upgrade button is gone by then.
  if (!buttonUpgrade->IsActive() || currentChestType == TypeChest::Golden) return;
  DestroyChest();
  // This also limits the popup to one upgrade per opening, as the test at the top fails from here
  // on.
  buttonUpgrade->SetActive(false);
  GameplayManager::Instance->OnAdsInterShow();
  textCountUpgrade->SetText("");
  currentChestType = currentChestType == TypeChest::Wooden ? TypeChest::Silver : TypeChest::Golden;
  textCountOpen->SetText(YieldText(ResultCount(currentChestType)));
  MakeChest();
}

void UIPopupOpenChest::OnOpenClick() {
  // The button is switched off right below, so a second press stops at this test and the listener
  // is added once per chest.
  if (!IsOpen() || !buttonOpen->IsActive() || !currentChest) return;
  buttonOpen->SetActive(false);
  buttonUpgrade->SetActive(false);
  blockPanel->SetActive(true);
  // Added before the animation starts, so that its event cannot come ahead of the listener.
  currentChest->OnOpenChest.Add(*this, [this] { OnOpenChest(); });
  currentChest->OnClickedOpenChest();
}

void UIPopupOpenChest::OnOpenChest() {
  GameplayManager& run = *GameplayManager::Instance;
  // The advert is only a step on the way: the results follow whether or not one is shown.
  if (run.CanShowGameInter()) {
    Advert::Interstitial(std::string(Analytics::Interstitial_show));
    run.OnAdsInterShow();
  }
  StartRoutine(IEShowResults());
}

Routine UIPopupOpenChest::IEShowResults() {
  buttonOpen->SetActive(false);
  // The wait and the tweens below run on real time, so they do not depend on the run's clock.
  co_await Wait::RealSeconds(kResultsDelay);
  panelSkill->SetActive(true);
  blockPanel->SetActive(true);
  // The handle is tested because the chest may have been destroyed during the wait.
  if (UIChest* chest = currentChest) chest->OnOpenChest.Remove(*this);
  Tweens::Scale(*content, 1, scaleDuration).InRealTime();
  dicSkill = SkillController::Instance->GetChestSkill(ResultCount(currentChestType));
  for (std::size_t i = 0; i < dicSkill.size() && i < skillSlotItems.size(); ++i) {
    SkillSlotItem& card = *skillSlotItems[i];
    Tweens::Scale(card.Object(), 1, scaleDuration).InRealTime();
    card.Object().SetActive(true);
    card.InitSkill(dicSkill[i].key, dicSkill[i].level, false);
  }
  // Granted as soon as the cards are up and before the close button appears, so that leaving the
  // popup cannot lose the skills.
  TakeSkill();
  blockPanel->SetActive(false);
  buttonClose->SetActive(true);
}

void UIPopupOpenChest::TakeSkill() {
  // The exchange sets the flag and returns its old value, so the first call goes on and later ones
  // return here.
  if (std::exchange(takeSkill, true)) return;
  for (const UpgradeResult& result : dicSkill) UISelectSkill::Grant(result.key);
}

void UIPopupOpenChest::AfterHideAction() {
  // The skills were granted while the popup was up; their effect plays only now that it has gone.
  UISelectSkill::PlayReceiveEffect();
  waiting.OpenNext();
}

}  // namespace orvell
