/*
 * Scales the canvas by the smaller of the two axis ratios and centres it.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace orvell {

Letterbox Letterbox::Fit(Vec2 targetPixels) {
  const Vec2 canvas = DrawList::kCanvasSize;
  // The floor keeps `ToCanvas` from dividing by zero when the target has no size.
  const float scale = std::max(1e-6F, std::min(targetPixels.x / canvas.x, targetPixels.y / canvas.y));
  return {scale, (targetPixels - canvas * scale) * 0.5F};
}

Bounds Letterbox::Canvas() const { return {offset, ToPixels(DrawList::kCanvasSize)}; }

}  // namespace orvell
