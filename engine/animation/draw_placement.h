#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"

namespace orvell {

class Checks;
class Fields;

/// Where an animated drawing goes: into the world or onto the canvas, on which sorting layer and at which order.
/// A component lists it among its own fields: `sortingLayer`, `sortingOrder` and `canvas`.
struct DrawPlacement {
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool canvas = false;  ///< On the canvas its objects' units are canvas units, y running up from the bottom.

  void Describe(Fields& fields);
  void Check(Checks& checks) const;

  /// Reads the layer's place from the running game's content.
  DrawKey Key() const;
  /// From the plane that the object lives in (world or canvas, y up) onto the canvas (y down).
  Affine PlaneToCanvas() const;

  /// Sprites are drawn with y running down from their pivot; the planes have y running up.
  static constexpr Affine kArtDown{{1, 0}, {0, -1}, {0, 0}};
};

}  // namespace orvell
