/*
 * Checks an affine's order of steps, its inverse and an inverse that does not exist.
 */
#include "engine/core/geometry.h"

#include <gtest/gtest.h>

namespace orvell {
namespace {

TEST(Geometry, AnAffineScalesThenTurnsThenMovesAndCanBeUndone) {
  const Affine place = Affine::Of({10, 20}, 90, {2, 3});
  // (1, 1) is scaled to (2, 3), turned to (-3, 2) and moved to (7, 22).
  EXPECT_LT(Distance(place.Point({1, 1}), {7, 22}), 1e-4);
  EXPECT_LT(Distance(place.InversePoint({7, 22}), {1, 1}), 1e-4);
  // A scale of zero cannot be undone, so the answer is the zero vector.
  EXPECT_EQ(Affine::Of({1, 1}, 0, {0, 1}).InversePoint({5, 5}), Vec2(0));
}

}  // namespace
}  // namespace orvell
