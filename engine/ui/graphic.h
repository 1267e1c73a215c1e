#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace orvell::ui {

/// What a canvas element draws with.
struct Painter {
  DrawKey key;
  /// From the element's local units (y up) to the draw list's canvas units.
  Affine toCanvas;
  /// The colour of the groups above it.
  Color tint;
  /// Local units by which a held button's own picture sinks: its top comes down, its bottom stays.
  float sink = 0;

  /// Canvas units that one local unit covers, along x.
  float Scale() const { return Length(toCanvas.x); }
};

/// Whatever a tap can land on. The one drawn on top, under the finger, takes the press.
class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  virtual bool IsRaycastTarget() const = 0;
  /// At a point of the screen, in canvas units from the top left.
  virtual bool HitsAt(Vec2 canvasPoint) const = 0;
};

/// A canvas element that draws, such as an image or a text. The canvas calls it in hierarchy order.
class Graphic : public RaycastTarget {
 public:
  virtual void Draw(const Painter& painter) = 0;
  virtual const SceneObject& Owner() const = 0;

  bool IsRaycastTarget() const override { return raycastTarget; }
  /// Inside its rectangle.
  bool HitsAt(Vec2 canvasPoint) const override;

  /// Whether taps stop at it. Even a clear one stops them.
  bool raycastTarget = true;
};

}  // namespace orvell::ui
