#include "engine/physics/uniform_grid.h"

#include <bit>
#include <limits>

namespace orvell {
namespace {

/// Grows by doubling, as `push_back` does, so that sizes that come and go settle into one capacity.
template <class T>
void Fit(std::vector<T>& list, std::size_t size, const T& value) {
  if (size > list.capacity()) list.reserve(std::max(size, 2 * list.capacity()));
  list.assign(size, value);
}

}  // namespace

void UniformGrid::Clear(float newCellSize) {
  cellSize = newCellSize;
  pending.clear();
  oversized.clear();
  mostItems = 0;
  constexpr int kFar = std::numeric_limits<int>::max();
  extent = {kFar, kFar, -kFar, -kFar};
}

void UniformGrid::Insert(const Bounds& bounds, std::uint32_t item) {
  mostItems = std::max(mostItems, item + 1);
  const Cells cells = CellsOf(bounds);
  if (cells.Count() > kMostCells) {
    oversized.push_back(item);
    return;
  }
  extent = {std::min(extent.x0, cells.x0), std::min(extent.y0, cells.y0), std::max(extent.x1, cells.x1),
            std::max(extent.y1, cells.y1)};
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1; ++x) pending.push_back({x, y, item});
  }
}

void UniformGrid::Build() {
  const auto entries = static_cast<std::uint32_t>(pending.size());
  // An array of cells while it is no larger than a few times the entries; buckets of a hash beyond.
  dense = !pending.empty() && extent.Count() <= std::max<long>(256, 4L * entries);
  std::uint32_t slots = 0;
  if (dense) {
    slots = static_cast<std::uint32_t>(extent.Count());
  } else {
    // Twice as many buckets as entries keeps most buckets to one cell.
    slots = std::bit_ceil(std::max<std::uint32_t>(16, 2 * entries));
    bucketMask = slots - 1;
  }
  Fit(starts, slots + 1, 0U);
  for (const Entry& entry : pending) ++starts[SlotOf(entry) + 1];
  for (std::uint32_t i = 1; i <= slots; ++i) starts[i] += starts[i - 1];
  Fit(sorted, entries, Entry{});
  // Filling from the back of each slot keeps the entries in the order inserted.
  for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) sorted[--starts[SlotOf(*entry) + 1]] = *entry;
  // Each slot's end now holds its beginning.
  std::copy(starts.begin() + 1, starts.end(), starts.begin());
  starts[slots] = entries;
  if (seen.size() < mostItems) Fit(seen, mostItems, 0U);
}

}  // namespace orvell
