/*
 * Checks which texts ParseSize takes as a size and which it refuses.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace orvell {
namespace {

TEST(OptionsTest, ASizeIsTwoWholeNumbersAroundAnX) {
  EXPECT_EQ(ParseSize("540x960"), std::pair(540, 960));
  EXPECT_EQ(ParseSize("99999x10"), std::pair(99999, 10));
  // 5 is too short, 100000 is too long where 99999 passes, and 0540 has a leading zero.
  for (const char* bad : {"", "540", "x960", "540x", "540X960", "0540x960", "5x960", "540x960x2", "-540x960",
                          "540 x 960", "100000x960"}) {
    EXPECT_FALSE(ParseSize(bad)) << bad;
  }
}

}  // namespace
}  // namespace orvell
