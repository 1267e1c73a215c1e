/*
 * Draws sprites and plain quads through the main camera. Each `OnDraw` builds one transform from
 * local units to the canvas, drops what lies outside, and adds the rest to the current draw list
 * under a key from `WorldKey`. Sprites work in art units with y down and the pivot at the origin;
 * quads work in world units with y up.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace orvell {
namespace {

const Registered<SpriteRenderer> kSpriteRenderer;
const Registered<QuadRenderer> kQuadRenderer;

/// Art units run down, a hundred to the world unit.
constexpr Affine kArtToWorld{{1 / Sprite::kArtUnitsPerWorldUnit, 0}, {0, -1 / Sprite::kArtUnitsPerWorldUnit}, {0, 0}};

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
  fields("sprite", sprite).Optional();
  fields("color", color);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("flipX", flipX);
  fields("flipY", flipY);
  fields("drawMode", drawMode);
  fields("size", size).That(size.x > 0 && size.y > 0, "must be positive");
}

void SpriteRenderer::Check(Checks& checks) const {
  // A missing sprite passes, since the field is optional and `OnDraw` then shows nothing.
  checks.That(drawMode != DrawMode::Sliced || sprite == nullptr || sprite->IsSliced(),
              "a sliced drawing needs a sprite with borders");
}

void SpriteRenderer::OnDraw() {
  const Camera* camera = Camera::Main();
  if (sprite == nullptr || camera == nullptr || color.a <= 0) return;
  // Applied from the right: art units to the object's space, then to the world, then to the
  // canvas.
  const Affine toCanvas = camera->WorldToCanvas() * Object().World() * kArtToWorld;
  DrawList& drawing = DrawList::Current();
  if (drawMode == DrawMode::Simple) {
    // Puts the pivot at the origin: a 100 by 80 sprite with its pivot at (20, 30) spans (-20, -30)
    // to (80, 50).
    const Bounds box{-sprite->pivot, sprite->size - sprite->pivot};
    if (IsOffCanvas(toCanvas, box)) return;
    drawing.AddSprite(WorldKey(Object(), sortingLayer, sortingOrder), *sprite, toCanvas, color, flipX, flipY);
    return;
  }
  // The pivot keeps its share of the stretched rectangle.
  const Vec2 stretched = size * Sprite::kArtUnitsPerWorldUnit;
  // A sprite 200 wide with its pivot at 50, stretched to 4 world units, is 400 wide and starts at
  // -100, so the pivot is still a quarter of the way along.
  const Vec2 topLeft = -sprite->pivot / sprite->size * stretched;
  const Bounds rect{topLeft, topLeft + stretched};
  // `AddSliced` is given no flip flags, so the mirroring goes into the transform. It stands
  // rightmost to act first, about the pivot.
  const Affine mirrored = toCanvas * Affine{{flipX ? -1.0F : 1.0F, 0}, {0, flipY ? -1.0F : 1.0F}, {0, 0}};
  if (IsOffCanvas(mirrored, rect)) return;
  drawing.AddSliced(WorldKey(Object(), sortingLayer, sortingOrder), *sprite, rect, mirrored, color);
}

void QuadRenderer::Describe(Fields& fields) {
  fields("color", color);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("size", size).That(size.x > 0 && size.y > 0, "must be positive");
}

void QuadRenderer::OnDraw() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr || color.a <= 0) return;
  const Affine toCanvas = camera->WorldToCanvas() * Object().World();
  const Vec2 half = size * 0.5F;
  if (IsOffCanvas(toCanvas, {-half, half})) return;
  // Texture 0 is none, so the quad needs no texture coordinates. The corners run from top left to
  // top right, bottom right and bottom left.
  DrawList::Current().AddQuad(WorldKey(Object(), sortingLayer, sortingOrder), 0,
                              {toCanvas.Point({-half.x, half.y}), toCanvas.Point(half),
                               toCanvas.Point({half.x, -half.y}), toCanvas.Point(-half)},
                              {}, color);
}

}  // namespace orvell
