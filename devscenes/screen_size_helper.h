#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// The edges of the main camera's view in the world.
class ScreenSizeHelper : public Component, public Singleton<ScreenSizeHelper> {
 public:
  void OnCreate() override { BecomeInstance(); }

  static float ScreenLeftEdge();
  static float ScreenRightEdge();
  static float ScreenTopEdge();
  static float ScreenBottomEdge();
};

}  // namespace orvell
