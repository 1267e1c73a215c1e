#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {
namespace ui {
class Image;
}

/// The strip of icons of the skills held: weapons in one row, passive skills in the other.
class CurrentSkillBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void InitUI();

  std::vector<Handle<ui::Image>> activeIconSlots;
  std::vector<Handle<ui::Image>> passiveIconSlots;
};

}  // namespace orvell
