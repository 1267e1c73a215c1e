#pragma once

#include <cstdint>

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace orvell {

/// Makes the drawings of its object and all below it sort as one unit, at its own layer and order; inside, they sort
/// by theirs. The nearest running group decides.
class SortingGroup : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// How many are running, so that drawings need not look for one when none is.
  static int RunningCount();

  SortingLayer sortingLayer;
  std::int32_t sortingOrder = 0;
};

}  // namespace orvell
