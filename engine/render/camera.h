#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace orvell {

/// An orthographic view of the world, placed and turned by its object, that fills the canvas. The canvas runs from
/// the top left in canvas units; the viewport from (0, 0) at the bottom left to (1, 1) at the top right.
class Camera : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The first running camera; null when none is.
  static Camera* Main();

  float HalfWidth() const;
  /// Canvas units per world unit.
  float Zoom() const;

  /// Maps world points onto the canvas.
  Affine WorldToCanvas() const;
  Vec2 WorldToCanvas(Vec2 world) const { return WorldToCanvas().Point(world); }
  Vec2 CanvasToWorld(Vec2 canvas) const { return WorldToCanvas().InversePoint(canvas); }
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  /// The world's rectangle that the view shows (around it, when the view is turned).
  Bounds WorldBounds() const;

  float halfHeight = 5;  ///< World units from the middle of the view to its top.
};

}  // namespace orvell
