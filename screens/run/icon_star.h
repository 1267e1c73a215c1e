#pragma once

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

  void Describe(Fields& fields) override;

  /// The star of the level that the pick grants.
  void StarBlink();
  void InitIcon(bool show);

  Handle<ui::Image> IconShow;
  Handle<Animator> anim;
};

}  // namespace orvell
