/*
 * Checks that the view's edges, the camera zooms and the map tiles agree with one another. The
 * fixture starts the managers, a run in the Gameplay state and the zone map, and keeps pointers to
 * the resolution manager and its follow camera. The tests then change the window, zoom or camera
 * position, step time with Run where the change takes frames, and compare the edges with the
 * camera's half height. Tiles are checked by working out their grid numbers afresh from the
 * current edges.
 */
#include "foundation/resolution_manager.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/follow_camera.h"
#include "engine/render/letterbox.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_looper.h"
#include "gameplay/run/gameplay_manager.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

/// The camera rig beside the zone map, in a run that nothing else re-lays: only the zooms tell the tiles.
class ResolutionManagerTest : public ManagersFixture {
 protected:
  void SetUp() override {
    StartManagers("Background: {}", {"templates/map/", "data/zones.yaml"});
    // Instance is read only once the managers have started, and the follow camera is taken from it
    // in turn.
    view = ResolutionManager::Instance;
    follow = view->virtualCamera;
    CreateObject("Run").Add<GameplayManager>().SetState(GameState::Gameplay);
    Spawn("ZoneMap");
    Run(1.0 / 60);  // The map lays itself as the scene starts.
  }

  /// The view's half height and half width.
  Vec2 HalfView() const { return {view->ScreenWidth() / 2, view->ScreenHigh() / 2}; }

  /// The tiles are laid on the grid that the view's edges need now.
  bool TilesKeepUp() const {
    // The looper remembers the grid numbers it last laid. Each is compared with the number that
    // GetGridId gives for the current edge shifted by half a tile, using the height for top and
    // bottom and the width for the right. A looper that missed a zoom step still holds older
    // numbers as soon as an edge has crossed into another tile.
    const MapLooper& looper = *view->mapLooper();
    const float width = looper.mapWidth;
    const float height = looper.mapHeight;
    return looper.lastTopId == MapLooper::GetGridId(view->ScreenTopEdge() + height / 2, height, true) &&
           looper.lastBottomId == MapLooper::GetGridId(view->ScreenBottomEdge() + height / 2, height, false) &&
           looper.lastRightId == MapLooper::GetGridId(view->ScreenRightEdge() + width / 2, width, true);
  }

  ResolutionManager* view = nullptr;
  FollowCamera* follow = nullptr;
};

TEST_F(ResolutionManagerTest, TheEdgesShowTheCanvasShapeInAnyWindow) {
  Camera& camera = *view->mainCam;
  // Away from the origin, so edges that ignored the camera's position would fail.
  camera.SetPosition({3, -2});
  const Vec2 windows[] = {{540, 960}, {1080, 2400}, {1920, 1080}, {800, 600}, {300, 3000}};
  for (const Vec2 window : windows) {
    const Letterbox fit = Letterbox::Fit(window);
    // The scale is set before the refresh, so that the refresh works with this window and not with
    // the one before it.
    DrawList::Current().SetPixelsPerCanvasUnit(fit.scale);
    view->RefreshResolution();
    const float half = camera.halfHeight;
    constexpr float kClose = 1e-4F;
    EXPECT_NEAR(view->ScreenTopEdge(), -2 + half, kClose) << window.x << "x" << window.y;
    EXPECT_NEAR(view->ScreenBottomEdge(), -2 - half, kClose);
    // Half the width follows from the canvas shape and not from the window's: a half height of 4.8
    // gives 4.8 * 540 / 960 = 2.7 in a wide window as in a tall one.
    EXPECT_NEAR(view->ScreenLeftEdge(), 3 - half * 540 / 960, kClose);
    EXPECT_NEAR(view->ScreenRightEdge(), 3 + half * 540 / 960, kClose);
    EXPECT_NEAR(view->ScreenCentre().y, -2, kClose);
    EXPECT_FLOAT_EQ(view->screenWidth, fit.Canvas().Size().x);
    EXPECT_FLOAT_EQ(view->screenHeight, fit.Canvas().Size().y);
  }
  EXPECT_FLOAT_EQ(view->canvasWidth, 5.4F);
  EXPECT_FLOAT_EQ(view->canvasHeight, 9.6F);
}

TEST_F(ResolutionManagerTest, EachFramingZoomsToItsLensAndTheEdgesAndTilesKeepUp) {
  struct Framing {
    void (*zoom)(ResolutionManager& view);
    float lens;
    Vec2 offset;
  };
  const float run = view->defaultCameraSize;
  // The order matters: each zoom starts from the lens where the last one ended, and the boss
  // warning's expected offset is the one left by the panel before it.
  const Framing framings[] = {
      {[](ResolutionManager& home) { home.ZoomInUiPanel(); }, view->uiPanelZoom, {0, -0.5F}},
      // The boss warning keeps the offset that it finds.
      {[](ResolutionManager& boss) { boss.ZoomOutHighPannel(); }, view->highPanelZoom, {0, -0.5F}},
      {[](ResolutionManager& game) { game.ZoomInGamePannel(); }, run, {0, 0.5F}},
  };
  for (const Framing& framing : framings) {
    const float from = follow->LensSize();
    framing.zoom(*view);
    EXPECT_EQ(follow->FramingOffset(), framing.offset);
    // Halfway through, the lens must have left its start without having covered the whole
    // distance, so a zoom that jumps at once or waits until the end fails.
    Run(view->zoomTime / 2);
    EXPECT_TRUE(view->Zooming());
    EXPECT_GT(std::abs(follow->LensSize() - from), 0);
    EXPECT_LT(std::abs(follow->LensSize() - from), std::abs(framing.lens - from));
    EXPECT_NEAR(HalfView().y, follow->LensSize(), 1e-4F);
    EXPECT_TRUE(TilesKeepUp()) << "at every step, not only at the end";
    // The extra 0.05 seconds carries the run past the end of the zoom, whatever the frame steps
    // add up to.
    Run(view->zoomTime / 2 + 0.05);
    EXPECT_FALSE(view->Zooming());
    // Compared exactly: the zoom has to finish on the target itself, not merely near it.
    EXPECT_EQ(follow->LensSize(), framing.lens);
    EXPECT_NEAR(HalfView().y, framing.lens, 1e-4F);
    EXPECT_TRUE(TilesKeepUp());
  }
}

TEST_F(ResolutionManagerTest, AZoomStartedDuringAnotherReplacesItFromWhereItHadReached) {
  // The first zoom is stopped halfway on its way to 10. The next frame must already move down from
  // there towards 2, and a full zoom time later the lens must rest at exactly 2, which a first
  // zoom still at work would disturb.
  view->ZoomVirtualCam(10);
  Run(view->zoomTime / 2);
  const float reached = follow->LensSize();
  view->ZoomVirtualCam(2);
  Run(1.0 / 60);
  EXPECT_LT(follow->LensSize(), reached);
  Run(view->zoomTime);
  EXPECT_EQ(follow->LensSize(), 2);
}

TEST_F(ResolutionManagerTest, TheEdgesFollowAMovedCameraOnlyOnEveryFifthFrame) {
  // Steps until the frame count is one past a multiple of five, so that the frames ahead are
  // known.
  Run(1.0 / 60);
  while (Time::FrameCount() % 5 != 1) Run(1.0 / 60);
  const float left = view->ScreenLeftEdge();
  view->mainCam->SetPosition(view->mainCam->Position() + Vec2(2, 0));
  // These frames leave remainders 2, 3 and 4, so the edge must keep its old value although the
  // camera has moved.
  for (int frame = 0; frame < 3; ++frame) {
    Run(1.0 / 60);
    EXPECT_EQ(view->ScreenLeftEdge(), left) << frame;
  }
  // Two more frames take in the next multiple of five, where the edge catches up with the whole
  // move of 2 units.
  Run(2.0 / 60);
  EXPECT_NEAR(view->ScreenLeftEdge(), left + 2, 1e-4F);
}

TEST_F(ResolutionManagerTest, APointOnAnEdgeIsOnTheScreen) {
  // The corner itself counts as inside, and 0.01 beyond it does not. The last two arguments widen
  // the view on each axis, and a point exactly at the widened limit is still inside.
  const Vec2 corner{view->ScreenRightEdge(), view->ScreenTopEdge()};
  EXPECT_TRUE(view->IsPointInScreen(corner, 0, 0));
  EXPECT_FALSE(view->IsPointInScreen(corner + Vec2(0.01F, 0), 0, 0));
  EXPECT_TRUE(view->IsPointInScreen(corner + Vec2(0.5F, 0.5F), 0.5F, 0.5F));
}

TEST_F(ResolutionManagerTest, TheFitSizesTheCameraToTheCanvasFromEitherSide) {
  SceneObject& canvas = Spawn("Background");
  // Centred on the camera, so the canvas corner lies half the canvas height from the middle: 9.6 /
  // 2 = 4.8.
  canvas.SetPosition(view->mainCam->Position());
  view->canvasScreenSize = &canvas;
  // The canvas is 9.6 units high: its corner leaves the view just below a half height of 4.8.
  for (const float start : {7.0F, 2.0F}) {
    // From 7 the fit has to shrink the view and from 2 it has to grow it. Both must end at the
    // same size, with the tolerance leaving room for a small step past 4.8.
    view->mainCam->halfHeight = start;
    view->ZoomCameraToCanvasSize();
    EXPECT_NEAR(view->mainCam->halfHeight, 4.8F, 0.011F) << start;
  }
  // A corner at the middle of the view never leaves it: the fit stops at its smallest step.
  view->renderCanvasSize = Vec2(0);
  view->ZoomCameraToCanvasSize();
  EXPECT_GT(view->mainCam->halfHeight, 0);
}

}  // namespace
}  // namespace orvell
