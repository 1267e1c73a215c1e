#pragma once

#include "engine/scene/component.h"

namespace orvell::ui {

/// Shows the elements below its object only inside its rectangle, and lets them take taps only there: the viewport
/// of a scrolling view.
class RectClip : public Component {};

}  // namespace orvell::ui
