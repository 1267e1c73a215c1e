#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_base.h"

namespace orvell::ui {

/// A text on the canvas, laid out in its rectangle. `Tweens::FontSize` changes its size.
class Text : public TextBase, public Graphic {
 public:
  Text() { raycastTarget = false; }  // Labels let taps through to what they label.

  /// The smallest size that reads on a phone, in canvas units.
  static constexpr float kSmallestSize = 16;

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void Draw(const Painter& painter) override;
  const SceneObject& Owner() const override { return Object(); }
};

}  // namespace orvell::ui
