#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {
namespace ui {
class Image;
}

/// One held skill on the pause screen: its icon and a star for each level it can reach, filled up to its level.
class UIPauseSkillSlot : public Component {
 public:
  void Describe(Fields& fields) override;
  /// An empty key shows nothing.
  void InitUI(const std::string& skillCode);

  Handle<ui::Image> Icon;
  /// The stars, each with its filled part in `listStarFills` at the same place.
  std::vector<Handle<SceneObject>> listStars;
  std::vector<Handle<ui::Image>> listStarFills;
};

}  // namespace orvell
