/*
 * Keeps the enabled cameras in the order they were enabled, the first being `Main`, and maps
 * between world, viewport and canvas. `WorldToCanvas` builds its map afresh on each call from the
 * object's place and rotation and `halfHeight`, and the world's other conversions go through it.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/render/draw_list.h"

namespace orvell {
namespace {

const Registered<Camera> kCamera;

constexpr Vec2 kCanvas = DrawList::kCanvasSize;

auto& Cameras() { return EngineLocal<std::vector<Camera*>>(); }

Vec2 CanvasToViewport(Vec2 canvas) { return {canvas.x / kCanvas.x, 1 - canvas.y / kCanvas.y}; }
Vec2 ViewportToCanvas(Vec2 viewport) { return {viewport.x * kCanvas.x, (1 - viewport.y) * kCanvas.y}; }

}  // namespace

void Camera::Describe(Fields& fields) { fields("halfHeight", halfHeight).Positive(); }

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::Main() { return Cameras().empty() ? nullptr : Cameras().front(); }

float Camera::HalfWidth() const { return halfHeight * kCanvas.x / kCanvas.y; }
// With a `halfHeight` of 5, 960 / 10 gives 96 canvas units per world unit; `HalfWidth` is then
// 2.8125.
float Camera::Zoom() const { return kCanvas.y / (2 * halfHeight); }

Affine Camera::WorldToCanvas() const {
  // Turned back by the camera's rotation, scaled, and with y running down.
  const Vec2 right = DirectionOf(Object().Rotation());
  const float zoom = Zoom();
  Affine map{Vec2(right.x, right.y) * zoom, Vec2(right.y, -right.x) * zoom, Vec2(0)};
  // Chosen so that the camera's own position lands on the canvas's middle, (270, 480).
  map.origin = kCanvas * 0.5F - map.Vector(Position());
  return map;
}

Vec2 Camera::WorldToViewport(Vec2 world) const { return CanvasToViewport(WorldToCanvas(world)); }
Vec2 Camera::ViewportToWorld(Vec2 viewport) const { return CanvasToWorld(ViewportToCanvas(viewport)); }

Bounds Camera::WorldBounds() const {
  const Affine map = WorldToCanvas();
  // Starts inside out, so that the first corner sets both ends; all four are visited because a
  // turned view's extremes can lie at any of them.
  Bounds bounds{Vec2(1e30F), Vec2(-1e30F)};
  for (const Vec2 corner : {Vec2(0), Vec2(kCanvas.x, 0), kCanvas, Vec2(0, kCanvas.y)}) {
    const Vec2 world = map.InversePoint(corner);
    bounds.min = glm::min(bounds.min, world);
    bounds.max = glm::max(bounds.max, world);
  }
  return bounds;
}

}  // namespace orvell
