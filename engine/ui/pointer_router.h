#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace orvell::ui {

class Button;

/// Hands this frame's finger events to the canvas: each press to the top-most element under the finger that takes
/// it (or to the nearest parent that does), and that finger's drags and release to the same listener, whatever
/// opens in between. The frame calls it at its start.
void DispatchPointers();

/// The button that a tap at this point (canvas units from the top left) would press, or null.
Button* ButtonAt(Vec2 canvasPoint);

/// A button that would take a tap now, with its tap area in canvas units from the top left.
struct TappableButton {
  std::string name;  ///< Its object's.
  Bounds area;
  Button* button;
};

/// Every button that is shown, interactable and not covered at its middle, in drawing order.
std::vector<TappableButton> TappableButtons();

}  // namespace orvell::ui
