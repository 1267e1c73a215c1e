#pragma once

#include <glm/common.hpp>

#include "engine/core/geometry.h"

namespace orvell {

/// An outline in the world: a circle, or a box turned by its own axes.
struct Shape {
  enum class Kind { Circle, Box };

  static Shape Circle(Vec2 centre, float radius) { return {Kind::Circle, centre, radius}; }
  static Shape Box(Vec2 centre, Vec2 size, float degrees) {
    return {Kind::Box, centre, 0, size * 0.5F, degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees)};
  }

  /// The upright rectangle around it.
  Bounds Extent() const;
  /// Whether the two meet while this one moves by `motion` to where it stands, the other standing still.
  bool Meets(const Shape& other, Vec2 motion = Vec2(0)) const;

  Kind kind = Kind::Circle;
  Vec2 centre{0};
  float radius = 0;  ///< Of a circle.
  Vec2 halfSize{0};  ///< Of a box, along its axes.
  Vec2 axis{1, 0};   ///< A box's own x axis; its y axis is this turned a quarter to the left.
};

}  // namespace orvell
