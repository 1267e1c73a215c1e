#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace orvell::ui {

/// What places the world on the canvas: the game's main camera is one.
class WorldView {
 public:
  virtual ~WorldView() = default;
  /// From world units (y up) to canvas units (from the top left, y down).
  virtual Affine WorldToCanvas() const = 0;

  /// The view that world texts are placed by, or null. It is forgotten when `owner` goes.
  static const WorldView* Main();
  static void SetMain(const Tracked& owner, const WorldView& view);
};

}  // namespace orvell::ui
