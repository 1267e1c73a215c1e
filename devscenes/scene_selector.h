#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// Switches between the game and the development scenes.
class SceneSelector : public Component {
 public:
  void LoadScene0();
  void LoadScene1();
  void LoadScene2();
};

}  // namespace orvell
