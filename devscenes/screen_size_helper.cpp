/*
 * Works out the view's edges on each call by taking a viewport corner into the world and keeping
 * one coordinate of it, x for the sides and y for top and bottom.
 */
#include "devscenes/screen_size_helper.h"

#include "engine/render/camera.h"

namespace orvell {
namespace {

const Registered<ScreenSizeHelper> kScreenSizeHelper;

Vec2 ViewportToWorld(Vec2 viewport) {
  const Camera* camera = Camera::Main();
  // With no main camera, every edge reads 0.
  return camera != nullptr ? camera->ViewportToWorld(viewport) : Vec2(0);
}

}  // namespace

float ScreenSizeHelper::ScreenLeftEdge() { return ViewportToWorld({0, 1}).x; }
float ScreenSizeHelper::ScreenRightEdge() { return ViewportToWorld({1, 0}).x; }
float ScreenSizeHelper::ScreenTopEdge() { return ViewportToWorld({1, 1}).y; }
float ScreenSizeHelper::ScreenBottomEdge() { return ViewportToWorld({1, 0}).y; }

}  // namespace orvell
