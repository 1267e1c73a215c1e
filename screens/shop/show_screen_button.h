#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class UIBase;
namespace ui {
class Button;
}

/// A button of a screen that opens another screen over it.
class ShowScreenButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<ui::Button> button;
  Handle<UIBase> screen;
};

}  // namespace orvell
