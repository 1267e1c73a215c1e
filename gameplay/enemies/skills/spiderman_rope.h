#pragma once

#include "foundation/pooling/pooling_object.h"

namespace orvell {

/// The pooled thread that an enemy swings in on. It lies along its own x axis from its anchor, its origin, to the
/// point where the enemy hangs at x = 1, so that a scale of L along x makes it L units long.
class SpidermanRope : public PoolingObject {
 public:
  void Describe(Fields& fields) override;

  /// Where the enemy hangs.
  SceneObject* childTransform = nullptr;
};

}  // namespace orvell
