#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class Equipment;
class UIEquipmentItem;
namespace ui {
class RectTransform;
}  // namespace ui

/// The garage's scrolling grid of equipment. It has as many places as it is told, in rows, and its content is as
/// tall as they are; but it keeps cells only for the rows in view and one more, and hands them the items of
/// whichever rows come into view as the list scrolls, so that five hundred items cost no more than ten.
class EquipmentGrid : public Component {
 public:
  using Item = std::shared_ptr<Equipment>;

  void Describe(Fields& fields) override;
  void OnLateFrame() override;

  /// Places for at least that many cells. It never shrinks: a grid that had more keeps them, empty.
  void EnsureSlots(int count);
  int SlotCount() const { return slots; }
  /// The items in place order, the rest of the places empty.
  void Fill(std::vector<Item> shown, bool inventory, bool merge);
  /// The cell that shows the item now; null when its row is out of view.
  UIEquipmentItem* CellOf(const Item& item) const;
  /// The cells that exist, in view or ready below it.
  int CellCount() const { return static_cast<int>(cells.size()); }
  /// Scrolls so that the place's row is at the top of the view, or as near as the content allows.
  void ScrollToSlot(int slot);

  /// The viewport's scrolling content, where the cells go.
  Handle<ui::RectTransform> content;
  Template<UIEquipmentItem> cellPrefab;
  int columns = 5;
  Vec2 cellSize{84};
  Vec2 spacing{10};
  float padding = 8;  ///< Around the cells.

 private:
  int Rows() const { return (slots + columns - 1) / columns; }
  /// Of the rows that the view can show at once, with the one that peeks in as it scrolls.
  int RowsInView() const;
  /// Canvas units from one row's top to the next one's.
  float RowPitch() const { return cellSize.y + spacing.y; }
  int FirstRowInView() const;
  /// Makes what cells the view needs, and gives each the item of its place.
  void Bind();

  int slots = 0;
  std::vector<Item> items;
  bool inventory = false;
  bool merge = false;
  std::vector<Handle<UIEquipmentItem>> cells;
  int boundRow = -1;
};

}  // namespace orvell
