#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {
namespace ui {
class Button;
}

/// Gives the button on its object the click sound.
class CommonButton : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked();

  Handle<ui::Button> currentButton;
};

}  // namespace orvell
