#include "engine/core/scratch.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"
#include "tools/playtest/allocation_count.h"

namespace orvell {
namespace {

class ScratchTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }

  /// Borrows a list, fills it, and borrows another inside while the first is held, as a hit that causes a hit does.
  static int Nested(int depth) {
    Scratch<int> mine;
    for (int i = 0; i < 50; ++i) mine->push_back(depth);
    const int inner = depth > 0 ? Nested(depth - 1) : 0;
    int sum = 0;
    for (const int value : mine) sum += value;
    return sum + inner;
  }
};

TEST_F(ScratchTest, ListsHeldAtOnceAreApartAndComeBackEmptyWithTheirRoom) {
  EXPECT_EQ(Nested(3), 50 * (3 + 2 + 1 + 0));
  const std::uint64_t before = AllocationCount();
  EXPECT_EQ(Nested(3), 50 * (3 + 2 + 1 + 0));
  EXPECT_EQ(AllocationCount() - before, 0U);
  const Scratch<int> again;
  EXPECT_TRUE(again.empty());
}

}  // namespace
}  // namespace orvell
