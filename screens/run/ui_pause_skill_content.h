#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class UIPauseSkillSlot;

/// A row of the pause screen's overview: the weapons held, or the passive skills.
class UIPauseSkillContent : public Component {
 public:
  enum class SkillLotsType { ActiveSkill, PassiveSkill };

  void Describe(Fields& fields) override;
  void InitUI();

  SkillLotsType SlotType = SkillLotsType::ActiveSkill;
  std::vector<Handle<UIPauseSkillSlot>> listSlot;
};

}  // namespace orvell
