#pragma once

#include "engine/scene/component.h"

namespace orvell::ui {

/// Lays its active children out in rows of equal cells from its top left, and grows its own height to hold them
/// all, as the content of a scrolling list needs.
class GridLayout final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Places the children now; the canvas does it every frame.
  void Arrange();

  Vec2 cellSize{100};
  Vec2 spacing{0};
  float padding = 0;  ///< On every side.
  int columns = 0;    ///< Zero fits as many as its width holds.
  bool fitHeight = true;
};

}  // namespace orvell::ui
