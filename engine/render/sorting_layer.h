#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/draw_list.h"

namespace orvell {

struct FieldSource;
class SceneObject;

/// One of the content's `sortingLayers`, which draw back to front. Content names it; left out, it is "Default".
struct SortingLayer {
  int index = -1;  ///< Into the content's list; -1 for the layer named "Default" (or the first, if none is).

  /// Throws `std::invalid_argument` for a name that the content lacks.
  static SortingLayer Named(std::string_view name);
  int Index() const;
};

void ReadValue(const FieldSource& source, SortingLayer& layer);

/// Where a drawing of `object` falls among the world's: by its own layer and order or, below a running
/// `SortingGroup`, by the group's and then by its own.
DrawKey WorldKey(const SceneObject& object, SortingLayer layer, std::int32_t order);

/// True when `local`, mapped onto the canvas by `toCanvas`, cannot touch it.
bool IsOffCanvas(const Affine& toCanvas, const Bounds& local);

}  // namespace orvell
