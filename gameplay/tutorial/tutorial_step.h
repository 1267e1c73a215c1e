#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace orvell {

class Fields;
class SceneObject;
namespace ui {
class Button;
}  // namespace ui

/// One message of the tutorial: what it says, where its bubble goes, and what it points at or lifts.
struct TutorialStep {
  void Describe(Fields& fields);

  bool showBlackBG = false;
  /// Shown by its event rather than by the tap on the step before it.
  bool WaitCondition = false;
  /// Places the bubble, on `targetAnchor` or else at `anchor`.
  bool overideAnchor = true;
  /// Canvas units from the middle of the screen; the steps that point at the first enemy overwrite it.
  Vec2 anchor{0};
  SceneObject* targetAnchor = nullptr;
  /// Lifted above the overlay for this step, and pressed when the step is tapped away.
  ui::Button* interactButton = nullptr;
  std::string TextKey;
  bool activeHand = false;
  bool hideOnClick = true;
};

}  // namespace orvell
