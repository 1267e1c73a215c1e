#pragma once

#include <cstdint>

#include "engine/render/sorting_layer.h"
#include "engine/ui/text_base.h"

namespace orvell::ui {

/// A text in the world, such as a floating damage number: centred on its object, its font size in art units (a
/// hundred to a world unit), placed on screen by the main camera and sorted among the world's drawings.
class WorldText : public TextBase {
 public:
  WorldText() {
    wrap = false;
    shrink = false;
  }

  void Describe(Fields& fields) override;
  void OnDraw() override;

  SortingLayer sortingLayer;
  std::int32_t sortingOrder = 0;
};

}  // namespace orvell::ui
