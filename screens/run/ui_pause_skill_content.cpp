/*
 * Fills a row of skill slots from one of SkillController's two lists, the active or the passive
 * one as SlotType says.
 */
#include "screens/run/ui_pause_skill_content.h"

#include <string>

#include "engine/content/fields.h"
#include "foundation/constant.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/run/ui_pause_skill_slot.h"

namespace orvell {
namespace {

const Registered<UIPauseSkillContent> kUIPauseSkillContent;

}  // namespace

void UIPauseSkillContent::Describe(Fields& fields) {
  fields("SlotType", SlotType);
  fields("listSlot", listSlot)
      .That(std::cmp_greater_equal(listSlot.size(), Constant::MAX_SKILL_STLOT),
            "must hold a slot for every skill that can be held");
}

void UIPauseSkillContent::InitUI() {
  // Blanks the whole row first, so that slots past the end of the list keep no skill from an
  // earlier opening. It comes before the null test, so that without a controller the row is empty.
  for (const Handle<UIPauseSkillSlot>& slot : listSlot) slot->InitUI("");
  const SkillController* skills = SkillController::Instance;
  if (skills == nullptr) return;
  const auto& keys = SlotType == SkillLotsType::ActiveSkill ? skills->activeSkillList : skills->passiveSkillList;
  for (std::size_t i = 0; i < keys.size() && i < listSlot.size(); ++i) listSlot[i]->InitUI(keys[i]);
}

}  // namespace orvell
