/*
 * Shows a long list through a few reused cells. The content is as tall as all the rows, while Bind
 * puts the cells on the rows in view and gives them the items of those places. Fill and
 * ScrollToSlot bind at once; scrolling is noticed in OnLateFrame, which binds again when the first
 * row in view has changed.
 */
#include "screens/garage/equipment_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "screens/garage/ui_equipment_item.h"

namespace orvell {
namespace {

const Registered<EquipmentGrid> kEquipmentGrid;

}  // namespace

void EquipmentGrid::Describe(Fields& fields) {
  fields("content", content);
  fields("cellPrefab", cellPrefab);
  fields("columns", columns).That(columns > 0, "must be at least 1");
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("padding", padding);
}

int EquipmentGrid::RowsInView() const {
  const auto* view = Object().Get<ui::RectTransform>();
  const float height = view != nullptr ? view->Size().y : 0;
  // One more than fits, as a view that starts partway down a row touches another at its end: with
  // a pitch of 94, a height of 400 gives 5 + 1 = 6.
  return static_cast<int>(std::ceil(height / RowPitch())) + 1;
}

int EquipmentGrid::FirstRowInView() const {
  const float scrolled = content->AnchoredPosition().y - padding;
  const int first = static_cast<int>(std::floor(scrolled / RowPitch()));
  // Of 20 rows with 6 in view, the first is never beyond 14. The inner max covers a list shorter
  // than the view.
  return std::clamp(first, 0, std::max(0, Rows() - RowsInView()));
}

void EquipmentGrid::EnsureSlots(int count) {
  if (count <= slots) return;
  slots = count;
  // No gap follows the last row: two rows at the default sizes take 16 + 188 - 10 = 194.
  content->SetHeight(2 * padding + static_cast<float>(Rows()) * RowPitch() - spacing.y);
}

void EquipmentGrid::Fill(std::vector<Item> shown, bool inventoryCells, bool mergeCells) {
  items = std::move(shown);
  inventory = inventoryCells;
  merge = mergeCells;
  EnsureSlots(static_cast<int>(items.size()));
  Bind();
}

void EquipmentGrid::OnLateFrame() {
  if (FirstRowInView() != boundRow) Bind();
}

void EquipmentGrid::Bind() {
  const int wanted = std::min(slots, RowsInView() * columns);
  // The grid's own, not the pool's: the pools are cleared at the end of every run.
  while (CellCount() < wanted) cells.emplace_back(&Instantiate(cellPrefab, &content->Object()));
  boundRow = FirstRowInView();
  const float width = content->Size().x;
  const float pitchX = cellSize.x + spacing.x;
  // Centres the columns: five of 84 with gaps of 10 take 460, so a width of 500 leaves 20 on the
  // left.
  const float left = (width - (static_cast<float>(columns) * pitchX - spacing.x)) / 2;
  for (int i = 0; i < CellCount(); ++i) {
    UIEquipmentItem& cell = *cells[i];
    const int slot = boundRow * columns + i;
    cell.Object().SetActive(slot < slots);
    if (slot >= slots) continue;
    auto* rect = cell.Object().Get<ui::RectTransform>();
    rect->SetAnchors({0, 1});
    rect->SetSize(cellSize);
    const int rowIndex = slot / columns;
    const auto row = static_cast<float>(rowIndex);
    const auto column = static_cast<float>(slot % columns);
    rect->SetAnchoredPosition(
        {left + column * pitchX + cellSize.x / 2, -(padding + row * RowPitch() + cellSize.y / 2)});
    // Emptied first, as a cell whose place has no item must drop its cover and tick too.
    cell.Init(nullptr, inventory, false);
    if (slot < static_cast<int>(items.size())) cell.Init(items[slot], inventory, merge);
  }
}

// An emptied cell still remembers its last item, so cachedEquip alone could match a cell that no
// longer shows it.
UIEquipmentItem* EquipmentGrid::CellOf(const Item& item) const {
  for (const Handle<UIEquipmentItem>& cell : cells) {
    if (cell && cell->Object().IsActiveInScene() && cell->ShowsItem() && cell->cachedEquip == item) return cell;
  }
  return nullptr;
}

void EquipmentGrid::ScrollToSlot(int slot) {
  const int row = slot / columns;
  // Padding is left out, so it stays visible above the row: row 3 starts at 290 and the view at
  // 282.
  const float top = static_cast<float>(row) * RowPitch();
  const auto* view = Object().Get<ui::RectTransform>();
  const float most = std::max(0.0F, content->Size().y - (view != nullptr ? view->Size().y : 0));
  content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(top, 0.0F, most)});
  Bind();
}

}  // namespace orvell
