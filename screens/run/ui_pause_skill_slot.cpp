/*
 * Draws one skill as an icon with two layers of stars, one for the levels it can reach and one for
 * the levels it has. InitUI switches all stars off and then turns on what the skill needs, so the
 * same slot can be filled again and again.
 */
#include "screens/run/ui_pause_skill_slot.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/run/icon_star.h"

namespace orvell {
namespace {

const Registered<UIPauseSkillSlot> kUIPauseSkillSlot;

}  // namespace

void UIPauseSkillSlot::Describe(Fields& fields) {
  fields("Icon", Icon);
  fields("listStars", listStars);
  fields("listStarFills", listStarFills).That(listStarFills.size() == listStars.size(), "must match listStars");
}

void UIPauseSkillSlot::InitUI(const std::string& skillCode) {
  const bool evolved = !skillCode.empty() && SkillController::IsEvoleSkill(skillCode);
  for (std::size_t i = 0; i < listStars.size(); ++i) {
    // One index serves both lists, which is why Describe demands equal sizes.
    listStarFills[i]->Object().SetActive(false);
    listStarFills[i]->color = IconStar::FillFor(evolved);
    listStars[i]->SetActive(false);
  }
  if (skillCode.empty()) {
    Icon->Object().SetActive(false);
    return;
  }
  const SkillController& skills = *SkillController::Instance;
  Icon->Object().SetActive(true);
  Icon->sprite = skills.GetSkillSprite(skillCode);
  const int stars = skills.GetMaxLevel(skillCode);
  const int filled = skills.GetCurrentLevel(skillCode);
  // Both loops stop at the stars there are. With 5 stars, a top level of 5 and a level of 3, five
  // stars show and three are filled.
  for (int i = 0; i < stars && std::cmp_less(i, listStars.size()); ++i) listStars[i]->SetActive(true);
  for (int i = 0; i < filled && std::cmp_less(i, listStars.size()); ++i) listStarFills[i]->Object().SetActive(true);
}

}  // namespace orvell
