#pragma once

#include "engine/core/geometry.h"

namespace orvell {

/// How the canvas sits in a target of any size: as large as fits, centred, with bars on the other sides.
struct Letterbox {
  static Letterbox Fit(Vec2 targetPixels);

  Vec2 ToPixels(Vec2 canvas) const { return offset + canvas * scale; }
  Vec2 ToCanvas(Vec2 pixels) const { return (pixels - offset) / scale; }
  /// The canvas, in the target's pixels.
  Bounds Canvas() const;

  float scale = 1;  ///< Pixels per canvas unit.
  Vec2 offset{0};   ///< The canvas's top left corner, in pixels.
};

}  // namespace orvell
