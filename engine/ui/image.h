#pragma once

#include "engine/scene/tinted.h"
#include "engine/ui/graphic.h"

namespace orvell::ui {

/// A sprite on the canvas, stretched over its rectangle, nine-sliced by the sprite's borders, or partly filled as
/// bars and countdown rings are.
class Image : public SpriteHolder, public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  /// `Horizontal` fills from the left, `Vertical` from the bottom, `Radial` clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  void Describe(Fields& fields) override;
  void Draw(const Painter& painter) override;
  const SceneObject& Owner() const override { return Object(); }

  Type type = Type::Simple;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;  ///< From 0 to 1.
  /// A simple image keeps the sprite's proportions, centred in its rectangle.
  bool preserveAspect = false;

 private:
  void DrawRadial(const Painter& painter, const Bounds& rect, TextureId texture, const Bounds& uv, Color color) const;
  /// The drawing of the sprite that is sharp over `rect` as the painter places it.
  const Sprite& Drawn(const Painter& painter, const Bounds& rect) const;
};

}  // namespace orvell::ui
