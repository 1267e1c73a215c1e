#pragma once

#include <string>

#include "engine/ui/text_base.h"

namespace orvell::ui {

/// A text in the world, such as a floating damage number: centred on its object, its font size in art units (a
/// hundred to a world unit), placed on screen by the main `WorldView` and sorted among the world's drawings.
class WorldText : public TextBase {
 public:
  WorldText() {
    wrap = false;
    shrink = false;
  }

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnDraw() override;

  std::string sortingLayer;  ///< Empty is the first.
  int sortingOrder = 0;
};

}  // namespace orvell::ui
