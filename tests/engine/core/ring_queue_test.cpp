/*
 * Checks that the queue gives its elements back in order while its front wraps and its block
 * grows, and that it asks for no more memory once it has held its most. Both tests use plain ints,
 * so the order can be worked out by counting.
 */
#include "engine/core/ring_queue.h"

#include <gmock/gmock.h>

#include <numeric>
#include <vector>

#include "tools/playtest/allocation_count.h"

namespace orvell {
namespace {

// Copies the queue by its iterators, front first, without taking anything out.
std::vector<int> Held(const RingQueue<int>& queue) { return {queue.begin(), queue.end()}; }

TEST(RingQueueTest, ComesOutInTheOrderItWentInAcrossItsEndAndWhenItGrows) {
  RingQueue<int> queue;
  int next = 0;
  int expected = 0;
  // Filled and emptied by turns so that its front runs round the block, and grown while it has wrapped.
  for (const int fill : {5, 3, 12, 1, 30}) {
    for (int i = 0; i < fill; ++i) queue.emplace_back(next++);
    // Takes out about half of each filling, so the queue holds 2, 3, 8, 8 and 22 elements after
    // the five rounds and is never quite emptied.
    for (int i = 0; i < fill / 2 + 1 && !queue.empty(); ++i) {
      ASSERT_EQ(queue.front(), expected++);
      queue.pop_front();
    }
    std::vector<int> rest(queue.size());
    // The numbers went in one after another, so what is left must run on from the next one
    // expected.
    std::iota(rest.begin(), rest.end(), expected);
    ASSERT_EQ(Held(queue), rest);
  }
}

TEST(RingQueueTest, AsksForNoMemoryOnceItHasHeldItsMost) {
  RingQueue<int> queue;
  for (int i = 0; i < 40; ++i) queue.emplace_back(i);
  while (!queue.empty()) queue.pop_front();
  const std::uint64_t before = AllocationCount();
  // Each round fills the queue to the same 40 and empties it, so the room from the first filling
  // has to be enough.
  for (int round = 0; round < 100; ++round) {
    for (int i = 0; i < 40; ++i) queue.emplace_back(i);
    for (int i = 0; i < 40; ++i) queue.pop_front();
  }
  EXPECT_EQ(AllocationCount() - before, 0U);
}

}  // namespace
}  // namespace orvell
