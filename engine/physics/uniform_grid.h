#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

namespace orvell {

/// Square cells holding items by the rectangles that they cover. Where the items lie close together, as a crowd does,
/// the cells are an array over their extent; where they lie far apart, cells are hashed into buckets. It keeps its
/// memory from one build to the next, so that a warm grid allocates nothing.
class UniformGrid {
 public:
  explicit UniformGrid(float cellSize = 1) : cellSize(cellSize) {}

  /// Empties it, and takes the cell size for the next inserts.
  void Clear(float newCellSize);
  void Clear() { Clear(cellSize); }
  /// `item` is a small whole number, such as an index.
  void Insert(const Bounds& bounds, std::uint32_t item);
  /// Sorts what was inserted into its cells; queries see it from now on.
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
    Cells cells = CellsOf(bounds);
    if (cells.Count() > kMostCells) {
      for (const Entry& entry : sorted) offer(entry.item);
      return;
    }
    if (dense) {
      cells = {std::max(cells.x0, extent.x0), std::max(cells.y0, extent.y0), std::min(cells.x1, extent.x1),
               std::min(cells.y1, extent.y1)};
      if (cells.x0 > cells.x1) return;
      const int width = extent.x1 - extent.x0 + 1;
      for (int y = cells.y0; y <= cells.y1; ++y) {
        const int row = (y - extent.y0) * width - extent.x0;
        for (std::uint32_t i = starts[row + cells.x0], end = starts[row + cells.x1 + 1]; i < end; ++i) {
          offer(sorted[i].item);
        }
      }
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

  /// Each pair of items in one cell or in two that touch, once. For items inserted as points, with cells at least as
  /// wide as the reach that matters, that is every pair within reach.
  template <class Visit>
  void ForEachNearPair(Visit visit) const {
    const int width = extent.x1 - extent.x0 + 1;
    for (std::uint32_t slot = 0; slot + 1 < starts.size(); ++slot) {
      for (std::uint32_t i = starts[slot], end = starts[slot + 1]; i < end; ++i) {
        const Entry& one = sorted[i];
        for (std::uint32_t j = i + 1; j < end; ++j) {
          if (dense || (sorted[j].x == one.x && sorted[j].y == one.y)) visit(one.item, sorted[j].item);
        }
        // Half of the neighbours, so that each pair of cells comes up once.
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 1}, std::pair{0, 1}, std::pair{1, 1}}) {
          const int x = one.x + dx;
          const int y = one.y + dy;
          if (dense && (x < extent.x0 || x > extent.x1 || y > extent.y1)) continue;
          const std::uint32_t other = dense ? slot + dy * width + dx : BucketOf(x, y);
          for (std::uint32_t k = starts[other], stop = starts[other + 1]; k < stop; ++k) {
            if (dense || (sorted[k].x == x && sorted[k].y == y)) visit(one.item, sorted[k].item);
          }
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
    // Far beyond any scene, so that a stray coordinate cannot overflow a cell's number.
    const auto cell = [this](float at) { return static_cast<int>(std::floor(std::clamp(at / cellSize, -1e8F, 1e8F))); };
    return {cell(bounds.min.x), cell(bounds.min.y), cell(bounds.max.x), cell(bounds.max.y)};
  }

  std::uint32_t BucketOf(int x, int y) const {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U;
    h ^= h >> 15;
    return h & bucketMask;
  }

  std::uint32_t SlotOf(const Entry& entry) const {
    return dense
               ? static_cast<std::uint32_t>((entry.y - extent.y0) * (extent.x1 - extent.x0 + 1) + (entry.x - extent.x0))
               : BucketOf(entry.x, entry.y);
  }

  float cellSize;
  std::vector<Entry> pending;
  std::vector<Entry> sorted;
  /// Where each cell or bucket begins in `sorted`, and where the last ends.
  std::vector<std::uint32_t> starts{0, 0};
  bool dense = false;
  Cells extent{0, 0, -1, -1};  ///< Of the cells in use.
  std::uint32_t bucketMask = 0;
  std::vector<std::uint32_t> oversized;
  std::vector<std::uint32_t> seen;  ///< By item: the query that last offered it.
  std::uint32_t stamp = 0;
  std::uint32_t mostItems = 0;
};

}  // namespace orvell
