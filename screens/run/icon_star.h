#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class Animator;
namespace ui {
class Image;
}

/// One level star of a skill card: its outline always, its filled part for a level reached.
class IconStar : public Component {
 public:
  static constexpr std::string_view starBlinkAnim = "StarBlink";
  /// The filled part of a star: red on an evolved weapon, white otherwise.
  static constexpr Color FillFor(bool evolved) { return evolved ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1}; }

  void Describe(Fields& fields) override;

  /// The star of the level that the pick grants.
  void StarBlink();
  void InitIcon(bool show);

  Handle<ui::Image> IconShow;
  Handle<Animator> anim;
};

}  // namespace orvell
