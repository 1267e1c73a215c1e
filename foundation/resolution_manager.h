#pragma once

#include "engine/animation/tween.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace orvell {

class Camera;
class FollowCamera;
class MapLooper;

/// Keeps the world's rectangle that the camera shows, which spawning, pickups, the background and the weapons read
/// to place things on or just off the screen, and frames the view for the home screen, a run and the boss warning.
/// The edges follow a moving camera every fifth frame.
class ResolutionManager : public Component, public Singleton<ResolutionManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  float ScreenLeftEdge() const { return screenLeftEdge; }
  float ScreenRightEdge() const { return screenRightEdge; }
  float ScreenTopEdge() const { return screenTopEdge; }
  float ScreenBottomEdge() const { return screenBottomEdge; }
  Vec2 ScreenTopRight() const { return screenTopRight; }
  Vec2 ScreenBottomLeft() const { return screenBottomLeft; }
  float ScreenWidth() const { return screenRightEdge - screenLeftEdge; }
  float ScreenHigh() const { return screenTopEdge - screenBottomEdge; }
  Vec2 ScreenCentre() const { return (screenBottomLeft + screenTopRight) * 0.5F; }
  /// The run's framing.
  float lowPannelZoom() const { return defaultCameraSize; }
  bool Zooming() const { return zooming; }

  /// Takes the screen's and the canvas's sizes, then the edges.
  void RefreshResolution();
  /// The edges from the camera's view as it is now.
  void GetEdge();
  /// Brings the following camera's lens to `value` over `zoomTime`, the background keeping up at every step.
  void ZoomVirtualCam(float value);
  void ZoomInGamePannel();
  void ZoomInUiPanel();
  void ZoomOutHighPannel();
  /// Within the edges widened by the offsets, the edges included.
  bool IsPointInScreen(Vec2 point, float offsetX, float offsetY) const;
  void OnChangeScreenSize();

  /// Sizes the camera so that the design canvas's bottom left corner lies just outside its view.
  void ZoomCameraToCanvasSize();
  static bool PointIsVisibleToCamera(Vec2 point, const Camera& camera);
  void ZoomIn(Vec2 point, Camera& camera) const;
  void ZoomOut(Vec2 point, Camera& camera) const;
  /// The zone map's background tiler, told after every zoom step; null before the zone map exists.
  static MapLooper* mapLooper();

  Camera* mainCam = nullptr;
  /// The middle of the design canvas.
  SceneObject* canvasScreenSize = nullptr;
  /// Pixels of the design canvas a world unit.
  float perUnitSize = 100;
  Vec2 renderCanvasSize{540, 960};
  Vec2 tempRenderCanvasSize{0};
  /// Pixels that show the game.
  float screenWidth = 0;
  float screenHeight = 0;
  /// World units.
  float canvasWidth = 0;
  float canvasHeight = 0;
  /// Of the camera's half height, a step of the fit.
  float zoomAccuracy = 0.01F;

  float screenLeftEdge = 0;
  float screenRightEdge = 0;
  float screenTopEdge = 0;
  float screenBottomEdge = 0;
  Vec2 currentPosition{0};
  Vec2 previousePosition{0};
  Vec2 screenTopRight{0};
  Vec2 screenBottomLeft{0};
  /// The camera's half height when made: the run's framing.
  float defaultCameraSize = 0;
  FollowCamera* virtualCamera = nullptr;
  /// Lens sizes, in world units of half height, of the boss warning's and the home screen's framings.
  float highPanelZoom = 6;
  float uiPanelZoom = 4;
  /// Seconds of every zoom.
  float zoomTime = 0.5F;
  bool zooming = false;
  Tween zoomTween;

 private:
  void CheckEdge();
};

}  // namespace orvell
