/*
 * Draws the held skills as two rows of icons, one for active and one for passive skills. InitUI
 * hides every slot and then fills each row from the lists of the SkillController, in their order.
 */
#include "screens/run/current_skill_bar.h"

#include <algorithm>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "foundation/constant.h"
#include "gameplay/skills/skill_controller.h"

namespace orvell {
namespace {

const Registered<CurrentSkillBar> kCurrentSkillBar;

// Skill i goes to slot i, and the loop ends at the shorter list: 3 skills in 6 slots light the
// first 3 and leave the rest hidden.
void Fill(std::vector<Handle<ui::Image>>& slots, const std::vector<std::string>& held, const SkillController& skills) {
  for (std::size_t i = 0; i < held.size() && i < slots.size(); ++i) {
    slots[i]->sprite = skills.GetSkillSprite(held[i]);
    slots[i]->Object().SetActive(true);
  }
}

}  // namespace

void CurrentSkillBar::Describe(Fields& fields) {
  fields("activeIconSlots", activeIconSlots);
  fields("passiveIconSlots", passiveIconSlots);
}

void CurrentSkillBar::Check(Checks& checks) const {
  // InitUI walks both rows with one index, so a shorter passive row would be read past its end.
  checks.That(activeIconSlots.size() == passiveIconSlots.size(), "activeIconSlots and passiveIconSlots must match");
  checks.That(std::cmp_greater_equal(activeIconSlots.size(), Constant::MAX_SKILL_STLOT),
              "activeIconSlots must hold a slot for every skill that can be held");
}

void CurrentSkillBar::InitUI() {
  for (std::size_t i = 0; i < activeIconSlots.size(); ++i) {
    activeIconSlots[i]->Object().SetActive(false);
    passiveIconSlots[i]->Object().SetActive(false);
  }
  const SkillController* skills = SkillController::Instance;
  // Without a SkillController the bar stays empty, as the slots are already hidden.
  if (skills == nullptr) return;
  Fill(activeIconSlots, skills->activeSkillList, *skills);
  Fill(passiveIconSlots, skills->passiveSkillList, *skills);
}

}  // namespace orvell
