#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layer.h"

namespace orvell {

class Fields;
class SceneObject;

/// Where an animated drawing goes: into the world or onto the canvas, on which sorting layer and at which order.
/// A component lists it among its own fields: `sortingLayer`, `sortingOrder` and `canvas`. In the world, a running
/// `SortingGroup` above the object sorts it as part of the group.
struct DrawPlacement {
  SortingLayer sortingLayer;
  std::int32_t sortingOrder = 0;
  bool canvas = false;  ///< On the canvas its objects' units are canvas units, y running up from the bottom.

  /// Sprites are drawn with y running down from their pivot; the planes have y running up.
  static constexpr Affine kArtDown{{1, 0}, {0, -1}, {0, 0}};

  void Describe(Fields& fields);

  DrawKey Key(const SceneObject& object) const;
  /// From the plane that the object lives in (the world, or the canvas with y up) onto the canvas (y down). Empty in
  /// the world while no camera runs.
  std::optional<Affine> PlaneToCanvas() const;
};

}  // namespace orvell
