#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// A marker that stays under the pointer: the mouse, or the first finger.
class TestPlayer : public Component {
 public:
  void OnFrame() override;
};

}  // namespace orvell
