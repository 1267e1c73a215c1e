#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace orvell {

/// A point or a direction. x runs right and y runs up; angles are degrees, counter-clockwise from +x.
using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : Vec2(0);
}

inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// From -180 to 180.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// An upright rectangle.
struct Bounds {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

/// Maps one plane into another: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  /// The point that `Point` maps to `p`; zero when a zero scale has flattened the plane.
  Vec2 InversePoint(Vec2 p) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return Vec2(0);
    const Vec2 d = p - origin;
    return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / determinant;
  }
};

}  // namespace orvell
