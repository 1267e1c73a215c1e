#include "engine/physics/shape.h"

#include <algorithm>
#include <array>

namespace orvell {
namespace {

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

float SegmentPointDistanceSquared(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float length = LengthSquared(ab);
  const float t = length > 0 ? std::clamp(Dot(p - a, ab) / length, 0.0F, 1.0F) : 0.0F;
  return LengthSquared(a + ab * t - p);
}

/// In the box's own frame, where it is the upright rectangle from -halfSize to halfSize.
Vec2 ToBox(const Shape& box, Vec2 p) {
  const Vec2 d = p - box.centre;
  return {Dot(d, box.axis), Dot(d, Perpendicular(box.axis))};
}

float PointBoxDistanceSquared(Vec2 p, Vec2 half) { return LengthSquared(p - glm::clamp(p, -half, half)); }

/// Whether the segment crosses the upright rectangle, by clipping it against both slabs.
bool SegmentCrossesBox(Vec2 a, Vec2 b, Vec2 half) {
  float enter = 0;
  float leave = 1;
  const Vec2 d = b - a;
  for (int i = 0; i < 2; ++i) {
    if (d[i] == 0) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - a[i]) / d[i];
    float t1 = (half[i] - a[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

/// Apart, a segment and a convex outline are nearest at a corner of one of them.
float SegmentBoxDistanceSquared(const Shape& box, Vec2 from, Vec2 to) {
  const Vec2 a = ToBox(box, from);
  const Vec2 b = ToBox(box, to);
  const Vec2 half = box.halfSize;
  if (SegmentCrossesBox(a, b, half)) return 0;
  float nearest = std::min(PointBoxDistanceSquared(a, half), PointBoxDistanceSquared(b, half));
  for (const Vec2 corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
    nearest = std::min(nearest, SegmentPointDistanceSquared(a, b, corner));
  }
  return nearest;
}

struct Span {
  float low;
  float high;
};

Span ProjectBox(const Shape& box, Vec2 onto) {
  const float centre = Dot(box.centre, onto);
  const float reach =
      box.halfSize.x * std::abs(Dot(box.axis, onto)) + box.halfSize.y * std::abs(Dot(Perpendicular(box.axis), onto));
  return {centre - reach, centre + reach};
}

/// By separating axes. The moving box covers the hull of where it starts and ends, whose shadow on any axis is that
/// of both places together; its own axes, the other's and the one across the motion are all that can separate.
bool BoxesMeet(const Shape& moving, const Shape& still, Vec2 motion) {
  const std::array axes{moving.axis, Perpendicular(moving.axis), still.axis, Perpendicular(still.axis),
                        Normalized(Perpendicular(motion))};
  for (const Vec2 axis : axes) {
    if (axis == Vec2(0)) continue;
    const Span end = ProjectBox(moving, axis);
    const float shift = Dot(motion, axis);
    const Span swept{std::min(end.low, end.low - shift), std::max(end.high, end.high - shift)};
    const Span other = ProjectBox(still, axis);
    if (swept.high < other.low || other.high < swept.low) return false;
  }
  return true;
}

}  // namespace

Bounds Shape::Extent() const {
  if (kind == Kind::Circle) return {centre - radius, centre + radius};
  const Vec2 reach = glm::abs(axis) * halfSize.x + glm::abs(Perpendicular(axis)) * halfSize.y;
  return {centre - reach, centre + reach};
}

bool Shape::Meets(const Shape& other, Vec2 motion) const {
  if (kind == Kind::Circle) {
    const Vec2 start = centre - motion;
    if (other.kind == Kind::Circle) {
      const float reach = radius + other.radius;
      return SegmentPointDistanceSquared(start, centre, other.centre) <= reach * reach;
    }
    return SegmentBoxDistanceSquared(other, start, centre) <= radius * radius;
  }
  if (other.kind == Kind::Circle) {
    // The circle seen from the box: it runs the other way.
    return SegmentBoxDistanceSquared(*this, other.centre, other.centre + motion) <= other.radius * other.radius;
  }
  return BoxesMeet(*this, other, motion);
}

}  // namespace orvell
