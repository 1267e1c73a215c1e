#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace orvell {

/// Square cells over the whole plane, hashed into buckets, holding items by the rectangles they cover. It keeps its
/// memory from one build to the next, so that a warm grid allocates nothing.
class UniformGrid {
 public:
  explicit UniformGrid(float cellSize) : cellSize(cellSize) {}

  void Clear();
  /// `item` is a small whole number, such as an index.
  void Insert(const Bounds& bounds, std::uint32_t item);
  /// Sorts what was inserted into its buckets; queries see it from now on.
  void Build();

  /// Each item whose cells meet those of `bounds`, once, and perhaps some whose do not.
  template <class Visit>
  void Query(const Bounds& bounds, Visit visit) {
    if (++stamp == 0) {
      std::fill(seen.begin(), seen.end(), 0);
      stamp = 1;
    }
    const auto offer = [&](std::uint32_t item) {
      if (seen[item] == stamp) return;
      seen[item] = stamp;
      visit(item);
    };
    for (const std::uint32_t item : oversized) offer(item);
    const Cells cells = CellsOf(bounds);
    if (cells.Count() > kMostCells) {
      for (const Entry& entry : sorted) offer(entry.item);
      return;
    }
    for (int y = cells.y0; y <= cells.y1; ++y) {
      for (int x = cells.x0; x <= cells.x1; ++x) {
        const std::uint32_t bucket = BucketOf(x, y);
        for (std::uint32_t i = starts[bucket], end = starts[bucket + 1]; i < end; ++i) {
          if (sorted[i].x == x && sorted[i].y == y) offer(sorted[i].item);
        }
      }
    }
  }

 private:
  /// An item that covers more cells than this is kept aside and offered to every query, instead.
  static constexpr int kMostCells = 64;

  struct Entry {
    int x;
    int y;
    std::uint32_t item;
  };

  struct Cells {
    int x0, y0, x1, y1;
    long Count() const { return static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1); }
  };

  Cells CellsOf(const Bounds& bounds) const {
    const auto cell = [this](float at) { return static_cast<int>(std::floor(at / cellSize)); };
    return {cell(bounds.min.x), cell(bounds.min.y), cell(bounds.max.x), cell(bounds.max.y)};
  }

  std::uint32_t BucketOf(int x, int y) const {
    return ((static_cast<std::uint32_t>(x) * 73856093U) ^ (static_cast<std::uint32_t>(y) * 19349663U)) & bucketMask;
  }

  float cellSize;
  std::vector<Entry> pending;
  std::vector<Entry> sorted;
  std::vector<std::uint32_t> starts{0, 0};  ///< Where each bucket begins in `sorted`, and where the last ends.
  std::uint32_t bucketMask = 0;
  std::vector<std::uint32_t> oversized;
  std::vector<std::uint32_t> seen;  ///< By item: the query that last offered it.
  std::uint32_t stamp = 0;
  std::uint32_t mostItems = 0;
};

}  // namespace orvell
