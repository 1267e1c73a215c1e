#include "screens/run/ui_pause_skill_slot.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "screens/framework/screen_hooks.h"

namespace orvell {
namespace {

const Registered<UIPauseSkillSlot> kUIPauseSkillSlot;

/// Evolved weapons' stars are red.
constexpr Color kEvolvedStar{1, 0, 0, 1};
constexpr Color kStar{1, 1, 1, 1};

int LevelOf(const Callback<int(const std::string&)>& level, const std::string& key) { return level ? level(key) : 0; }

}  // namespace

void UIPauseSkillSlot::Describe(Fields& fields) {
  fields("Icon", Icon);
  fields("listStars", listStars);
  fields("listStarFills", listStarFills).That(listStarFills.size() == listStars.size(), "must match listStars");
}

void UIPauseSkillSlot::InitUI(const std::string& skillCode) {
  const bool evolved = !skillCode.empty() && Hooks().isEvoleSkill && Hooks().isEvoleSkill(skillCode);
  for (std::size_t i = 0; i < listStars.size(); ++i) {
    listStarFills[i]->Object().SetActive(false);
    listStarFills[i]->color = evolved ? kEvolvedStar : kStar;
    listStars[i]->SetActive(false);
  }
  if (skillCode.empty()) {
    Icon->Object().SetActive(false);
    return;
  }
  Icon->Object().SetActive(true);
  if (Hooks().skillSprite) Icon->sprite = Hooks().skillSprite(skillCode);
  const int stars = LevelOf(Hooks().maxLevel, skillCode);
  const int filled = LevelOf(Hooks().currentLevel, skillCode);
  for (int i = 0; i < stars && std::cmp_less(i, listStars.size()); ++i) listStars[i]->SetActive(true);
  for (int i = 0; i < filled && std::cmp_less(i, listStars.size()); ++i) listStarFills[i]->Object().SetActive(true);
}

}  // namespace orvell
