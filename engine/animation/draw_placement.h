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
  /// From art units around a pivot (y down) into the plane: a hundredth of a world unit, or one canvas unit.
  Affine ArtToPlane() const;
};

}  // namespace orvell
