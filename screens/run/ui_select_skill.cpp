/*
 * Offers skill cards, remembers the one tapped and grants it when the screen has closed. InitUI
 * clears the last pick and chooses the keys: a scripted list, two consolation chests, a lucky
 * reroll, all of a short list, or a weighted draw. SelectSkill stores the key in currentCode and
 * hides the screen; AfterHideAction hands it to Grant and then lets a waiting showing open.
 */
#include "screens/run/ui_select_skill.h"

#include <utility>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/advert.h"
#include "screens/run/current_skill_bar.h"
#include "screens/run/skill_slot_item.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UISelectSkill> kUISelectSkill;

SkillController& Skills() { return *SkillController::Instance; }

}  // namespace

void ShuffleSkills(std::vector<std::string>& keys) {
  // Written as i + 1 < size because the size is unsigned: size - 1 on an empty list would wrap to
  // a huge number. Lists of no keys or one key are left as they are.
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const auto other = static_cast<std::size_t>(Random::Range(0, static_cast<int>(keys.size())));
    std::swap(keys[i], keys[other]);
  }
}

void UISelectSkill::PlayReceiveEffect() {
  const Template<PoolingObject> effect = ObjectPooler::Instance->fxReviceSkill;
  if (!effect) return;
  SceneObject& vehicle = Player::Instance->Object();
  Helper::SpawnEffect(effect, vehicle.Position(), &vehicle, 1);
}

// The two chest keys are the ones InitUI offers when no skill is left; any other key goes to the
// skill controller as a skill.
void UISelectSkill::Grant(const std::string& key) {
  GameplayManager& run = *GameplayManager::Instance;
  if (key == Constant::COIN_CHEST) {
    run.ReviceItem(EItemInGame::Big_Coin, 0);
  } else if (key == Constant::HP_CHEST) {
    run.ReviceItem(EItemInGame::Heal, 0);
  } else {
    Skills().AddSkillByString(key);
  }
}

void UISelectSkill::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("slotItems", slotItems);
  fields("skillBar", skillBar);
  fields("rerollButton", rerollButton);
}

void UISelectSkill::Check(Checks& checks) const {
  checks.That(std::cmp_greater_equal(slotItems.size(), kCards), "slotItems must hold three cards");
}

void UISelectSkill::Show() {
  if (!waiting.Defer()) UIBase::Show();
}

void UISelectSkill::InitUI() {
  Selected = false;
  currentCode.clear();
  skillBar->InitUI();
  Wire(rerollButton->Get<ui::Button>(), [this] { OnClick(); });
  for (const Handle<SkillSlotItem>& card : slotItems) {
    card->uiSelectSkill = Handle<UISelectSkill>(this);
    card->ResetFlip();
    // All cards start hidden, since ShowCards turns on just as many as it has keys for.
    card->Object().SetActive(false);
  }

  if (IsScripted()) {
    std::vector<std::string> keys = Skills().GetTutSkillNew(GameplayManager::Instance->currentLevel);
    ShuffleSkills(keys);
    // The script names the first levels' picks; a reroll would undo it.
    rerollButton->SetActive(false);
    ShowCards(keys, false);
    return;
  }

  OrderedMap<std::string, int> offers = Skills().GetAviableSkillRateDic();
  // With three offers or fewer, every offer is already on a card and a reroll has nothing else to
  // bring.
  const bool manyOffers = offers.size() > kCards;
  rerollButton->SetActive(manyOffers);
  if (offers.empty()) {
    ShowCards({std::string(Constant::COIN_CHEST), std::string(Constant::HP_CHEST)}, false);
    return;
  }
  const bool lucky = Helper::IsLuckApply();
  // Luck gives the reroll's list for free, and only where the reroll button is shown too.
  if (lucky && manyOffers) {
    ReRoll();
    return;
  }
  // One or two offers are all shown, in the map's order, with no draw. From three up, the weighted
  // draw picks the cards.
  if (offers.size() < kCards) {
    std::vector<std::string> keys;
    for (const auto& entry : offers) keys.push_back(entry.first);
    ShowCards(keys, false);
    return;
  }
  ShowCards(Helper::GetRandomListByPercent(offers, kCards), false);
}

// On map 1, level 17 is still scripted and level 18 is not; in the tutorial every level is. Either
// way it holds only for the machine gun vehicle.
bool UISelectSkill::IsScripted() const {
  const GameplayManager& run = *GameplayManager::Instance;
  const bool firstLevels =
      run.CurrentGameplayType() == GameType::Tutorial || (run.CurrentMap() == 1 && run.currentLevel <= kScriptedLevels);
  return firstLevels && Player::Instance->CurrentTank() == EVehicleType::Machine_Gun_Vehicle;
}

void UISelectSkill::ShowCards(const std::vector<std::string>& keys, bool reroll) {
  for (std::size_t i = 0; i < keys.size() && i < slotItems.size() && std::cmp_less(i, kCards); ++i) {
    SkillSlotItem& card = *slotItems[i];
    card.Object().SetActive(true);
    card.InitSkill(keys[i], reroll);
  }
}

void UISelectSkill::ActionAfterShow() {
  const GameplayManager& run = *GameplayManager::Instance;
  if (run.CurrentGameplayType() != GameType::Tutorial) return;
  switch (run.currentLevel) {
    case 4:
      Events::Emit(Constant::TUT_ON_THIRD_LEVEL_REACH);
      break;
    case 3:
      Events::Emit(Constant::TUT_ON_SECONDS_LEVEL_REACH);
      break;
    case 2:
      Events::Emit(Constant::TUT_ON_FIRST_LEVEL_REACH);
      break;
    default:
      break;
  }
  // Comes after the level's own event, and is sent once even if several cards are evolutions.
  for (const Handle<SkillSlotItem>& card : slotItems) {
    if (card->IsEvoleSkill()) {
      Events::Emit(Constant::TUT_ON_FIRST_SKILL_MAX);
      return;
    }
  }
}

void UISelectSkill::OnClick() {
  if (Selected || !IsOpen()) return;
  Advert::Rewarded(*this, std::string(Analytics::rewarded_video_ReRollSkill), [this] {
    // A card may have been picked while the advert ran; new cards must not replace a choice
    // already made.
    if (Selected) return;
    ReRoll();
    GameplayManager::Instance->OnAdsInterShow();
  });
}

void UISelectSkill::ReRoll() {
  std::vector<std::string> keys = Skills().GetListSkillReRoll();
  if (keys.empty()) return;
  ShuffleSkills(keys);
  for (const Handle<SkillSlotItem>& card : slotItems) card->Object().SetActive(false);
  ShowCards(keys, true);
}

void UISelectSkill::SelectSkill(SkillSlotItem& item) {
  if (!IsOpen()) return;
  // The first tap decides. A later tap, while the screen is still open, leaves the pick alone and
  // just asks to hide again.
  if (!Selected) {
    Selected = true;
    item.SetSelect();
    for (const Handle<SkillSlotItem>& card : slotItems) {
      if (card.Get() != &item) card->SetUnSelect();
    }
    currentCode = item.CurrentCode();
  }
  Hide();
}

void UISelectSkill::AfterHideAction() {
  PlayReceiveEffect();
  // Closed without a pick, it grants nothing.
  if (Selected && !currentCode.empty()) {
    Selected = false;
    // The code is emptied as it is passed on, so the same pick can't be granted twice.
    Grant(std::exchange(currentCode, {}));
  }
  // Last, so that a waiting showing opens after this pick has been granted.
  waiting.OpenNext();
}

}  // namespace orvell
