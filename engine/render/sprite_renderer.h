#pragma once

#include <cstdint>

#include "engine/render/sorting_layer.h"
#include "engine/scene/tinted.h"

namespace orvell {

/// Draws a sprite in the world at its object, the pivot on the object's place.
class SpriteRenderer : public SpriteHolder {
 public:
  /// `Sliced` stretches a nine-sliced sprite over `size`, keeping its borders as drawn.
  enum class DrawMode { Simple, Sliced };

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnDraw() override;

  SortingLayer sortingLayer;
  std::int32_t sortingOrder = 0;
  bool flipX = false;  ///< Mirrored about the pivot, left to right.
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1};  ///< World units, when sliced.
};

/// A plain rectangle of colour, centred on its object: enough for debugging.
class QuadRenderer : public Tinted {
 public:
  void Describe(Fields& fields) override;
  void OnDraw() override;

  SortingLayer sortingLayer;
  std::int32_t sortingOrder = 0;
  Vec2 size{1};  ///< World units.
};

}  // namespace orvell
