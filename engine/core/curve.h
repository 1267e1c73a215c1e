#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace orvell {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce
};

/// How far along a movement is once `share` of its time has passed.
float Eased(Ease ease, float share);

/// A drawn function: straight lines between keys, level before the first and after the last.
/// Content writes it as `[[x, y], [x, y], ...]` with rising x.
struct Curve {
  std::vector<Vec2> keys{{0, 0}, {1, 1}};

  float Evaluate(float x) const;
};

}  // namespace orvell
