#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class Equipment;
namespace ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace ui

/// One slot of the fuse machine: one of its two inputs, or its result. Tapping an input takes its item out.
class ItemUIMerge : public Component {
 public:
  using Item = std::shared_ptr<Equipment>;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Nothing for no item.
  void InitItem(const Item& equipment);
  /// Leaves the slot's alpha as it is.
  void ClearEquip();
  void OnClicked();
  const Item& CachedEquipment() const { return currentEquipment; }

  bool isResult = false;  ///< Not read.
  Handle<ui::Image> iconBg;
  Handle<ui::Image> iconItem;
  Handle<ui::Button> btn;
  Handle<ui::CanvasGroup> canvasGroup;

 private:
  Item currentEquipment;
};

}  // namespace orvell
