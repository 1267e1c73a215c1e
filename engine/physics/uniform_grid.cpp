#include "engine/physics/uniform_grid.h"

#include <algorithm>
#include <bit>

namespace orvell {

void UniformGrid::Clear() {
  pending.clear();
  oversized.clear();
  mostItems = 0;
}

void UniformGrid::Insert(const Bounds& bounds, std::uint32_t item) {
  mostItems = std::max(mostItems, item + 1);
  const Cells cells = CellsOf(bounds);
  if (cells.Count() > kMostCells) {
    oversized.push_back(item);
    return;
  }
  for (int y = cells.y0; y <= cells.y1; ++y) {
    for (int x = cells.x0; x <= cells.x1; ++x) pending.push_back({x, y, item});
  }
}

void UniformGrid::Build() {
  // Twice as many buckets as entries keeps most buckets to one cell.
  const std::uint32_t buckets = std::bit_ceil(std::max<std::uint32_t>(16, 2 * static_cast<std::uint32_t>(pending.size())));
  bucketMask = buckets - 1;
  starts.assign(buckets + 1, 0);
  for (const Entry& entry : pending) ++starts[BucketOf(entry.x, entry.y) + 1];
  for (std::uint32_t i = 1; i <= buckets; ++i) starts[i] += starts[i - 1];
  sorted.resize(pending.size());
  // Filling from the back of each bucket keeps the entries in the order inserted.
  for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) {
    sorted[--starts[BucketOf(entry->x, entry->y) + 1]] = *entry;
  }
  // Each bucket's end now holds its beginning.
  std::copy(starts.begin() + 1, starts.end(), starts.begin());
  starts[buckets] = static_cast<std::uint32_t>(sorted.size());
  if (seen.size() < mostItems) seen.resize(mostItems, 0);
}

}  // namespace orvell
