#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace orvell {

class Enemy;

/// Where the vehicle looks for the nearest enemy to aim at.
class TankRange : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The enemy in the smallest circle, one world unit wider each time, that holds one; null past the range.
  Enemy* GetTarget() const;

  /// World units.
  int MaxRangeCheck = 15;
  LayerMask layerEnemy;
};

}  // namespace orvell
