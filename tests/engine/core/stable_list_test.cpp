/*
 * Checks a list of pointers that keeps the order of joining while members leave, are destroyed or
 * join during a walk. A member that leaves gives an empty place, which Close squeezes out. The
 * iterators pass over empty places, while a walk by index meets them as null.
 */
#include "engine/core/stable_list.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace orvell {
namespace {

// The list gets the address of `place` as a template argument and uses it for its own bookkeeping,
// so the tests leave that field alone.
struct Walker : Tracked {
  explicit Walker(int id) : id(id) {}
  int id;
  std::size_t place = 0;
};

using Walkers = StableList<Walker, &Walker::place>;

std::vector<int> Ids(const Walkers& list) {
  std::vector<int> ids;
  // Reads each pointer without a check, so it relies on the iterators to skip the empty places.
  for (const Walker* walker : list) ids.push_back(walker->id);
  return ids;
}

TEST(StableListTest, KeepsTheOrderOfJoiningThroughRemovalsAndClosing) {
  std::vector<std::unique_ptr<Walker>> walkers;
  for (int id = 0; id < 6; ++id) walkers.push_back(std::make_unique<Walker>(id));
  Walkers list;
  for (const auto& walker : walkers) list.Add(*walker);

  list.Remove(*walkers[0]);
  list.Remove(*walkers[3]);
  list.Remove(*walkers[3]);  // A second time changes nothing.
  // The list is not told by Remove here; the walker's own end must take it out.
  walkers[4].reset();        // Destroyed outright.
  EXPECT_THAT(Ids(list), testing::ElementsAre(1, 2, 5));
  EXPECT_EQ(list.front()->id, 1);
  EXPECT_FALSE(list.Contains(*walkers[3]));

  list.Close();
  // Of the six places three were empty, and closing leaves one for each living member.
  EXPECT_EQ(list.Places(), 3U);
  EXPECT_EQ(list.size(), 3U);
  // The places that closing gave are the ones it keeps: each still leaves alone, and the next joins at the end.
  list.Remove(*walkers[2]);
  // A walker that comes back joins at the end and not at its old place between 2 and 5.
  list.Add(*walkers[3]);
  EXPECT_THAT(Ids(list), testing::ElementsAre(1, 5, 3));
  EXPECT_TRUE(list.Contains(*walkers[5]));

  // Removing the current member during the walk must not upset the iterator.
  for (Walker* walker : list) list.Remove(*walker);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.front(), nullptr);
}

TEST(StableListTest, AWalkByPlaceSeesWhatJoinsAndPassesOverWhatLeavesAsItGoes) {
  std::vector<std::unique_ptr<Walker>> walkers;
  for (int id = 0; id < 5; ++id) walkers.push_back(std::make_unique<Walker>(id));
  Walkers list;
  for (int id = 0; id < 3; ++id) list.Add(*walkers[id]);

  std::vector<int> seen;
  // Places is asked again at each step, so the walk reaches a member added on the way. A count
  // taken beforehand would stop at 3 and miss walker 4.
  for (std::size_t place = 0; place < list.Places(); ++place) {
    Walker* walker = list.At(place);
    // The place of walker 1, removed while the walk stood at 0, is still there but empty.
    if (walker == nullptr) continue;
    seen.push_back(walker->id);
    if (walker->id == 0) list.Remove(*walkers[1]);  // One further on dies.
    if (walker->id == 2) list.Add(*walkers[4]);     // One joins.
  }
  EXPECT_THAT(seen, testing::ElementsAre(0, 2, 4));
  EXPECT_EQ(list.size(), 3U);
}

}  // namespace
}  // namespace orvell
