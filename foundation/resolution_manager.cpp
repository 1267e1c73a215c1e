/*
 * Keeps the visible world rectangle up to date and drives the camera's zooms. OnCreate stores the
 * camera's starting size and takes the first edges; after that, late frames renew them when the
 * object has moved, and zooms renew them at each tween step. A zoom animates the lens of the
 * following camera, while the edges are read from the main camera. Fitting the view to the design
 * canvas is separate and changes the main camera's half height directly.
 */
#include "foundation/resolution_manager.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/follow_camera.h"
#include "engine/time/time.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_looper.h"

namespace orvell {
namespace {

const Registered<ResolutionManager> kResolutionManager;

/// The edges follow the camera on every frame whose count is a multiple of this.
constexpr std::int64_t kFollowFrames = 5;

/// Framing offsets of the following camera, world units from the vehicle to the middle of the view.
constexpr Vec2 kRunFraming{0, 0.5F};
constexpr Vec2 kHomeFraming{0, -0.5F};

}  // namespace

void ResolutionManager::Describe(Fields& fields) {
  fields("mainCam", mainCam);
  fields("canvasScreenSize", canvasScreenSize).Optional();
  fields("perUnitSize", perUnitSize).Positive();
  fields("renderCanvasSize", renderCanvasSize);
  fields("zoomAccuracy", zoomAccuracy).Positive();
  fields("virtualCamera", virtualCamera);
  fields("highPanelZoom", highPanelZoom).Positive();
  fields("uiPanelZoom", uiPanelZoom).Positive();
  fields("zoomTime", zoomTime).NotNegative();
}

void ResolutionManager::OnCreate() {
  BecomeInstance();
  // Taken before any zoom, because ZoomInGamePannel later returns to this size.
  defaultCameraSize = mainCam->halfHeight;
  previousePosition = currentPosition = Position();
  tempRenderCanvasSize = renderCanvasSize;
  RefreshResolution();
  zooming = false;
}

void ResolutionManager::OnLateFrame() {
  if (Time::FrameCount() % kFollowFrames != 0) return;
  currentPosition = Position();
  // The limit is on the squared distance, so it stands for a move of 0.00001 units. A smaller move
  // leaves previousePosition alone, so slow drift adds up until it counts.
  if (LengthSquared(currentPosition - previousePosition) < 1e-10F) return;
  previousePosition = currentPosition;
  GetEdge();
}

void ResolutionManager::RefreshResolution() {
  // Lets a refresh that comes before OnCreate work too, by claiming the instance if none is set.
  if (!Instance) BecomeInstance();
  // The canvas is letterboxed in the window, so the pixels that show the game keep its shape.
  const Vec2 pixels = DrawList::kCanvasSize * DrawList::Current().PixelsPerCanvasUnit();
  screenWidth = pixels.x;
  screenHeight = pixels.y;
  // A canvas of 540 by 960 at 100 pixels a unit is 5.4 by 9.6 world units.
  canvasWidth = renderCanvasSize.x / perUnitSize;
  canvasHeight = renderCanvasSize.y / perUnitSize;
  GetEdge();
}

void ResolutionManager::GetEdge() {
  // Two opposite corners are enough, as the edges form an upright rectangle.
  screenBottomLeft = mainCam->ViewportToWorld({0, 0});
  screenLeftEdge = screenBottomLeft.x;
  screenBottomEdge = screenBottomLeft.y;
  screenTopRight = mainCam->ViewportToWorld({1, 1});
  screenRightEdge = screenTopRight.x;
  screenTopEdge = screenTopRight.y;
}

void ResolutionManager::ZoomVirtualCam(float value) {
  // An earlier zoom is stopped so that two tweens never drive the lens together. The new one
  // starts from the lens's present size, so cutting a zoom short causes no jump.
  zoomTween.Kill();
  zooming = true;
  zoomTween = Tweens::Between(*this, virtualCamera->LensSize(), value, zoomTime,
                              [this](float size) { virtualCamera->SetLensSize(size); })
                  .OnUpdate([this] {
                    // The edges are renewed before the map is told, because the background reads
                    // them.
                    RefreshResolution();
                    CheckEdge();
                  })
                  .OnComplete([this, value] {
                    // Sets the exact target and refreshes once more before the zoom is reported as
                    // over.
                    virtualCamera->SetLensSize(value);
                    RefreshResolution();
                    CheckEdge();
                    zooming = false;
                  });
}

void ResolutionManager::ZoomInGamePannel() {
  virtualCamera->SetFramingOffset(kRunFraming);
  ZoomVirtualCam(defaultCameraSize);
}

void ResolutionManager::ZoomInUiPanel() {
  virtualCamera->SetFramingOffset(kHomeFraming);
  ZoomVirtualCam(uiPanelZoom);
}

// Leaves the framing offset as the last home or run zoom set it.
void ResolutionManager::ZoomOutHighPannel() { ZoomVirtualCam(highPanelZoom); }

bool ResolutionManager::IsPointInScreen(Vec2 point, float offsetX, float offsetY) const {
  // Offsets widen the view on both sides: with edges at -2.7 and 2.7 and an offsetX of 0.5, an x
  // of 3 is still inside. Negative offsets narrow it.
  return point.x >= screenLeftEdge - offsetX && point.x <= screenRightEdge + offsetX &&
         point.y >= screenBottomEdge - offsetY && point.y <= screenTopEdge + offsetY;
}

void ResolutionManager::OnChangeScreenSize() {
  RefreshResolution();
  CheckEdge();
}

MapLooper* ResolutionManager::mapLooper() {
  const MapController* map = MapController::Instance;
  return map != nullptr ? map->mapLooper : nullptr;
}

void ResolutionManager::CheckEdge() {
  if (MapLooper* looper = mapLooper()) looper->CheckEdge();
}

void ResolutionManager::ZoomCameraToCanvasSize() {
  // The canvas object is an optional field, and without it there is nothing to fit to.
  if (canvasScreenSize == nullptr) return;
  // The canvas's corner in world units, as the canvas is sized in its pixels.
  const Vec2 corner = canvasScreenSize->Position() - renderCanvasSize / perUnitSize * 0.5F;
  // ZoomIn stops at the first step that puts the corner outside the view, ZoomOut at the first
  // that brings it inside.
  if (PointIsVisibleToCamera(corner, *mainCam)) {
    ZoomIn(corner, *mainCam);
  } else {
    ZoomOut(corner, *mainCam);
  }
}

bool ResolutionManager::PointIsVisibleToCamera(Vec2 point, const Camera& camera) {
  const Vec2 viewport = camera.WorldToViewport(point);
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void ResolutionManager::ZoomIn(Vec2 point, Camera& camera) const {
  // A point at the middle of the view stays in it however small the view, so the view stops at one step.
  while (PointIsVisibleToCamera(point, camera) && camera.halfHeight > zoomAccuracy) {
    camera.halfHeight -= zoomAccuracy;
  }
}

// Relies on a positive zoomAccuracy, which the field rule demands; a step of zero would never
// widen the view and the loop would not end.
void ResolutionManager::ZoomOut(Vec2 point, Camera& camera) const {
  while (!PointIsVisibleToCamera(point, camera)) camera.halfHeight += zoomAccuracy;
}

}  // namespace orvell
