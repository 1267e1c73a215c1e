/*
 * Turns a share of time into an eased share, and reads values off a keyed curve, with no state
 * kept between calls. `Eased` settles both ends itself and then picks a formula; the in-out forms
 * go through `InThenOut`, which calls `Eased` again with the matching in form.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace orvell {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: t = 0.5 gives 0.25 * -0.35079, about -0.088.
float Back(float t) { return t * t * (2.70158F * t - 1.70158F); }

// Four pieces of one parabola, each shifted so that neighbours meet at 1. The last also ends
// there: at t = 1 it gives 0.015625 + 0.984375.
float Bounce(float t) {
  const auto arc = [t](float centre, float top) { return 7.5625F * (t - centre / 2.75F) * (t - centre / 2.75F) + top; };
  if (t < 1 / 2.75F) return arc(0, 0);
  if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
  return t < 2.5F / 2.75F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

// The second half is the first turned about the middle. With InQuad, t = 0.25 gives 0.25 / 2 =
// 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InThenOut(Ease in, float t) { return t < 0.5F ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float share) {
  // The exact ends matter to OutElastic, whose formula still stands about 0.0005 above 1 at t = 1.
  if (share <= 0) return 0;
  if (share >= 1) return 1;
  const float t = share;
  const float left = 1 - share;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return InThenOut(Ease::InQuad, t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutCubic:
      return InThenOut(Ease::InCubic, t);
    case Ease::OutQuart:
      return 1 - left * left * left * left;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return InThenOut(Ease::InSine, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(left);
    case Ease::InOutBack:
      return InThenOut(Ease::InBack, t);
    case Ease::OutElastic:
      return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75F) * 2 * kPi / 3);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

float Curve::Evaluate(float x) const {
  // Needs at least one key. The strict comparison puts a key at exactly x before the gap, so with
  // rising keys the divisor below is above zero. Keys (0, 0) and (2, 10) give 2.5 at x = 0.5.
  const auto after = std::ranges::find_if(keys, [x](Vec2 key) { return key.x > x; });
  if (after == keys.begin()) return keys.front().y;
  if (after == keys.end()) return keys.back().y;
  const Vec2 before = *(after - 1);
  return Lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

}  // namespace orvell
