/*
 * Turns the active children that have a `RectTransform` into cells, then fits the grid's height
 * and writes each cell's anchors, size and position through that transform. `Arrange` keeps
 * nothing between calls, so a child added, hidden or reordered shifts the others at the next call.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace orvell::ui {

const Registered<GridLayout> kGridLayout;

void GridLayout::Describe(Fields& fields) {
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("padding", padding).NotNegative();
  fields("columns", columns).NotNegative();
  fields("fitHeight", fitHeight);
}

void GridLayout::Arrange() {
  auto* own = Object().Get<RectTransform>();
  if (own == nullptr) return;
  std::vector<RectTransform*> cells;
  for (const auto& child : Object().Children()) {
    auto* cell = child->Get<RectTransform>();
    if (cell != nullptr && child->IsActive()) cells.push_back(cell);
  }
  const float room = own->Size().x - 2 * padding + spacing.x;
  // A row of n cells has n - 1 gaps, so `room` holds one extra spacing: width 320, padding 10,
  // cells 90 and spacing 10 give 310 / 100, so 3.
  const int across =
      columns > 0 ? columns : std::max(1, static_cast<int>(std::floor(room / std::max(cellSize.x + spacing.x, 1.0F))));
  if (fitHeight) {
    const int rows = (static_cast<int>(cells.size()) + across - 1) / across;
    const float height = 2 * padding + static_cast<float>(rows) * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    if (own->Size().y != height) own->SetHeight(height);
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    RectTransform& cell = *cells[i];
    const std::size_t row = i / across;
    const std::size_t column = i % across;
    const Vec2 place{padding + static_cast<float>(column) * (cellSize.x + spacing.x),
                     padding + static_cast<float>(row) * (cellSize.y + spacing.y)};
    // Equal anchors add no share of the parent, so the size delta below is the cell's whole size.
    if (cell.AnchorMin() != Vec2(0, 1) || cell.AnchorMax() != Vec2(0, 1)) cell.SetAnchors(Vec2(0, 1));
    if (cell.SizeDelta() != cellSize) cell.SetSizeDelta(cellSize);
    // From the top left corner, down.
    const Vec2 position{place.x + cell.Pivot().x * cellSize.x, -place.y - (1 - cell.Pivot().y) * cellSize.y};
    if (cell.AnchoredPosition() != position) cell.SetAnchoredPosition(position);
  }
}

}  // namespace orvell::ui
