#pragma once

#include "foundation/pooling/pooling_object.h"

namespace orvell {

class SpriteRenderer;

/// One tile of the background, taken from its pool and laid on a cell of the grid.
class MapElement : public PoolingObject {
 public:
  void Describe(Fields& fields) override;

  SpriteRenderer* icon = nullptr;
};

}  // namespace orvell
