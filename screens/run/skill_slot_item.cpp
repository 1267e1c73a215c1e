/*
 * Draws one skill card and handles its tap. Both ways into a card end in the three-argument
 * InitSkill, which clears what the last skill left and then adds the icon, stars, description and
 * evolution hint; a reroll reaches it halfway through a flip. The flag `clicked` is shared by all
 * of this: while it is set, OnClick ignores taps. An accepted tap goes to the UISelectSkill, in
 * some cases by way of an advert.
 */
#include "screens/run/skill_slot_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/data_skill.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/advert.h"
#include "screens/framework/upper_case.h"
#include "screens/run/icon_star.h"
#include "screens/run/ui_select_skill.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<SkillSlotItem> kSkillSlotItem;

SkillController& Skills() { return *SkillController::Instance; }

/// The text of `key` with its one argument; the text as it stands when it takes none.
template <class Value>
std::string Formatted(std::string_view key, Value value) {
  std::string text = Helper::GetTranslation(key);
  try {
    // A translation such as "+{}%" with the value 10 becomes "+10%". A text whose placeholders do
    // not fit the argument makes fmt throw, and the card then shows it unformatted.
    return fmt::format(fmt::runtime(text), value);
  } catch (const fmt::format_error&) {
    return text;
  }
}

std::string Description(std::string_view code) { return Helper::GetTranslation(std::string(code) + "_desc"); }

}  // namespace

void SkillSlotItem::Describe(Fields& fields) {
  fields("textTile", textTile);
  fields("textDesc", textDesc);
  fields("backGroundImage", backGroundImage);
  fields("Icon", Icon);
  fields("listStar", listStar);
  fields("evoleCondition", evoleCondition);
  fields("evoleSkillsIcon", evoleSkillsIcon);
  fields("anim", anim);
  fields("newText", newText);
  fields("activeBG", activeBG);
  fields("passiveBG", passiveBG);
  fields("evoleBG", evoleBG);
  fields("isChestItem", isChestItem);
  fields("button", button).Optional();
}

void SkillSlotItem::OnEnable() {
  if (button) button->onClick.Add(*this, [this] { OnClick(); });
}

void SkillSlotItem::OnDisable() {
  if (button) button->onClick.Remove(*this);
}

// The card shows the level that the pick leads to: a skill held at level 2 is drawn at level 3.
void SkillSlotItem::InitSkill(const std::string& skillCode, bool reroll) {
  if (!reroll) {
    InitSkill(skillCode, Skills().GetCurrentLevel(skillCode) + 1, true);
    return;
  }
  FlipTo(skillCode);
}

void SkillSlotItem::FlipTo(std::string code) {
  // It holds the new key from the start: its old face shows only until the turn.
  currentCode = code;
  isEvoleSkill = SkillController::IsEvoleSkill(code);
  clicked = true;
  anim->SetEnabled(false);
  // Real time: the flip plays while time stands still behind the screen.
  Tweens::Scale(Object(), Vec2(0, 1), kFlipSeconds).InRealTime().OnComplete([this, code = std::move(code)] {
    // Passing false keeps the card locked through the second half; the last callback unlocks it.
    InitSkill(code, Skills().GetCurrentLevel(code) + 1, false);
    Tweens::Scale(Object(), Vec2(1, 1), kFlipSeconds).InRealTime().OnComplete([this] {
      clicked = false;
      anim->SetEnabled(true);
    });
  });
}

// A flip cut short can leave the card narrow, locked and with its animator off, so all three are
// put back after the tweens are killed.
void SkillSlotItem::ResetFlip() {
  Tweens::Kill(Object());
  Object().SetLocalScale(1);
  anim->SetEnabled(true);
  clicked = false;
}

void SkillSlotItem::InitSkill(const std::string& skillCode, int level, bool canClick) {
  currentCode = skillCode;
  clicked = !canClick;
  isEvoleSkill = SkillController::IsEvoleSkill(skillCode);
  // A chest card hides its description; the coin and health rewards below turn it on again.
  if (isChestItem) textDesc->Object().SetActive(false);
  for (const Handle<IconStar>& star : listStar) {
    star->Object().SetActive(false);
    star->InitIcon(false);
    star->IconShow->color = IconStar::FillFor(isEvoleSkill);
  }
  for (const Handle<ui::Image>& partner : evoleSkillsIcon) partner->Object().SetActive(false);
  evoleCondition->SetActive(false);
  newText->SetActive(false);
  textTile->SetText(UpperCase(Helper::GetTranslation(skillCode + "_name")));

  const bool coins = skillCode == Constant::COIN_CHEST;
  // These two rewards are not skills, so they return before the stars, the evolution hint and the
  // "new" tag, which stay hidden.
  if (coins || skillCode == Constant::HP_CHEST) {
    Icon->sprite = coins ? ObjectPooler::Instance->iconBigCoin : ObjectPooler::Instance->iconHeal;
    textDesc->Object().SetActive(true);
    textDesc->SetText(coins ? Formatted(skillCode + "_desc", GameplayManager::Instance->GetBigCoinValue())
                            : Description(skillCode));
    backGroundImage->sprite = activeBG;
    return;
  }

  Icon->sprite = Skills().GetSkillSprite(skillCode);
  ShowStars(level);
  if (!isChestItem) ShowDescription(skillCode, level);
  ShowEvolutionHint(skillCode);
  const bool passive = SkillController::IsPassiveSkill(skillCode);
  // Passive is tested first, then evolved; what remains gets the active tile.
  backGroundImage->sprite = passive ? passiveBG : isEvoleSkill ? evoleBG : activeBG;
  // Levels count from 1 and stars from 0, so level 3 blinks listStar[2]. A level outside the list
  // blinks nothing.
  if (level >= 1 && std::cmp_less_equal(level, listStar.size())) listStar[level - 1]->StarBlink();
  newText->SetActive(isEvoleSkill || level == 1);
}

void SkillSlotItem::ShowStars(int level) {
  // Relies on currentCode being set already. A negative maximum is raised to 0 before it becomes
  // unsigned, where it would turn into a huge count. With a maximum of 5 and level 3, five stars
  // show and the first three are filled.
  const auto shown = std::min<std::size_t>(std::max(Skills().GetMaxLevel(currentCode), 0), listStar.size());
  for (std::size_t i = 0; i < shown; ++i) {
    listStar[i]->Object().SetActive(true);
    listStar[i]->InitIcon(std::cmp_less(i, level));
  }
}

void SkillSlotItem::ShowDescription(std::string_view code, int level) {
  textDesc->Object().SetActive(true);
  EPassiveSkill passive{};
  // A passive skill shows its value per level in the same text at every level. Other skills show
  // their base text when new or evolved, and otherwise one line for each upgrade.
  if (Helper::TryToEnum(code, passive)) {
    textDesc->SetText(
        Formatted(std::string(code) + "_desc", Skills().dataSkill->PassiveSkillData.at(passive).ValuePerLevel));
    return;
  }
  if (level <= 1 || isEvoleSkill) {
    textDesc->SetText(Description(code));
    return;
  }
  const std::vector<std::string> upgrades =
      isChestItem ? Skills().GetLevelUpEffect(code, level) : Skills().GetLevelUpEffect(code);
  std::string lines;
  for (const std::string& upgrade : upgrades) lines += Helper::GetTranslation(upgrade + "_Upgrade_desc") + "\n";
  textDesc->SetText(std::move(lines));
}

void SkillSlotItem::ShowEvolutionHint(std::string_view code) {
  const std::vector<std::string>* partners = Skills().dataSkill->DicEvole.Find(code);
  if (partners == nullptr) return;
  evoleCondition->SetActive(true);
  bool any = false;
  // Partner i owns icon i, so a partner that is skipped leaves its icon hidden and the others keep
  // their places.
  for (std::size_t i = 0; i < partners->size() && i < evoleSkillsIcon.size(); ++i) {
    const std::string& partner = (*partners)[i];
    EActiveSkill weapon{};
    if (!Helper::TryToEnum(partner, weapon)) continue;
    const bool held = Skills().dicStringCurrentSkill.Find(partner) != nullptr;
    // A partner that is neither held nor free to drop is not hinted at.
    if (!held && !Skills().dataSkill->ActiveSkillConfigData.at(weapon).IsFreeToDrop) continue;
    evoleSkillsIcon[i]->sprite = Skills().GetSkillSprite(partner);
    evoleSkillsIcon[i]->Object().SetActive(true);
    any = true;
  }
  if (!any) evoleCondition->SetActive(false);
}

void SkillSlotItem::OnClick() {
  if (clicked || !uiSelectSkill) return;
  GameplayManager& run = *GameplayManager::Instance;
  if (!run.CanShowGameInter()) {
    uiSelectSkill->SelectSkill(*this);
    return;
  }
  // The callback may run after the card is gone, so it holds a handle and checks both the card and
  // its screen again before picking.
  Advert::Interstitial(std::string(Analytics::Interstitial_show), [card = Handle<SkillSlotItem>(this)] {
    if (card && card->uiSelectSkill) card->uiSelectSkill->SelectSkill(*card);
  });
  run.OnAdsInterShow();
}

void SkillSlotItem::SetSelect() {
  // Locks the card after the choice, as SetUnSelect does for the others; InitSkill or ResetFlip
  // can open it again.
  clicked = true;
  anim->Replay(selectedAnim);
}

void SkillSlotItem::SetUnSelect() {
  clicked = true;
  if (Object().IsActiveInScene()) anim->Replay(unSelectedAnim);
}

}  // namespace orvell
