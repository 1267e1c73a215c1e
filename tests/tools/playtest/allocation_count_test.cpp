#include "tools/playtest/allocation_count.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace orvell {
namespace {

TEST(AllocationCount, MemoryAskedForWithoutExceptionsIsCountedAndGivenBackAsAnyOther) {
  const std::uint64_t before = AllocationCount();
  std::unique_ptr<int[]> many(new (std::nothrow) int[4]);
  std::unique_ptr<int> one(new (std::nothrow) int(3));
  ASSERT_NE(many, nullptr);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(AllocationCount() - before, 2U);
  // Given back through the replaced `delete`, which the sanitizers check against where it came from.
  many.reset();
  one.reset();
}

}  // namespace
}  // namespace orvell
