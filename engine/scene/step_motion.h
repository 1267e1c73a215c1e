#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// For an object that moves in physics steps. Outside the steps it stands between its last two stepped places, so
/// that it, and whatever follows it, is smooth at any refresh rate. Moving it outside a step is a jump.
class StepMotion : public Component {
 public:
  static void BeforeStep();
  /// `share` is how far the frame has come towards the next step.
  static void AfterSteps(float share);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Settle();

  Vec2 previous{0};
  Vec2 current{0};
  Vec2 shown{0};
  bool stepping = false;
};

}  // namespace orvell
