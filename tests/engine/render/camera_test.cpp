/*
 * Checks how points map between window pixels, the 540 by 960 canvas, the world and the viewport,
 * and how a camera is chosen and made to follow. Points go out through the letterbox and the
 * camera and come back the same way, so a mistake in one direction shows as a point that fails to
 * return. Positions are compared within a thousandth, since turning and scaling leave rounding
 * behind. Each test starts the engine before it creates its cameras.
 */
#include "engine/render/camera.h"

#include "engine/render/follow_camera.h"
#include "engine/render/letterbox.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

using CameraTest = EngineFixture;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& where) {
  EXPECT_LT(Distance(actual, expected), 1e-3F)
      << where << ": (" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

TEST_F(CameraTest, PointsGoFromWindowToCanvasToWorldAndBackAtAnySize) {
  Start();
  auto& camera = CreateObject("Camera").Add<Camera>();
  camera.halfHeight = 6;
  camera.Object().SetPosition({3, -2});
  camera.Object().SetRotation(30);
  struct Size {
    Vec2 pixels;
    float scale;
    Vec2 offset;
  };
  // The smaller of the two ratios is the scale, and the spare room is halved. 1920 by 1080 gives
  // 1080 / 960 = 1.125, a picture 540 x 1.125 = 607.5 wide, and (1920 - 607.5) / 2 = 656.25 on its
  // left.
  const Size sizes[] = {
      {{540, 960}, 1, {0, 0}},
      {{1080, 1920}, 2, {0, 0}},
      {{1920, 1080}, 1.125F, {656.25F, 0}},
      {{500, 500}, 500.0F / 960, {109.375F, 0}},
      {{1080, 3000}, 2, {0, 540}},
  };
  for (const auto& [pixels, scale, offset] : sizes) {
    const Letterbox box = Letterbox::Fit(pixels);
    EXPECT_FLOAT_EQ(box.scale, scale) << pixels.x << "x" << pixels.y;
    ExpectNear(box.offset, offset, "offset");
    for (const Vec2 canvas : {Vec2(0, 0), Vec2(540, 960), Vec2(123, 456), Vec2(270, 480)}) {
      const Vec2 pixel = box.ToPixels(canvas);
      EXPECT_TRUE(box.Canvas().Contains(pixel));
      ExpectNear(box.ToCanvas(pixel), canvas, "canvas");
      const Vec2 world = camera.CanvasToWorld(box.ToCanvas(pixel));
      ExpectNear(camera.WorldToCanvas(world), canvas, "world");
      ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(world)), world, "viewport");
    }
  }
  ExpectNear(camera.CanvasToWorld({270, 480}), {3, -2}, "the middle");
  // Six world units span 480 canvas units, so one is 80. The camera's own turn cancels the 30
  // degrees.
  ExpectNear(camera.WorldToCanvas(Vec2(3, -2) + DirectionOf(30)), {270 + 80, 480}, "along the camera's right");
}

TEST_F(CameraTest, TheViewportRunsFromTheBottomLeftAndBoundsTheView) {
  Start();
  auto& camera = CreateObject("Camera").Add<Camera>();
  camera.halfHeight = 8;
  camera.Object().SetPosition({10, 20});
  // Half the width is 8 x 540 / 960 = 4.5. The world and the viewport rise upwards but the canvas
  // runs downwards, so the canvas's zero is the viewport's top left.
  ExpectNear(camera.ViewportToWorld({0, 0}), {10 - 4.5F, 12}, "bottom left");
  ExpectNear(camera.ViewportToWorld({1, 1}), {10 + 4.5F, 28}, "top right");
  ExpectNear(camera.WorldToCanvas({10 - 4.5F, 28}), {0, 0}, "the canvas's top left");
  const Bounds bounds = camera.WorldBounds();
  ExpectNear(bounds.min, {5.5F, 12}, "min");
  ExpectNear(bounds.max, {14.5F, 28}, "max");
  camera.Object().SetRotation(90);  // Turned on its side, it shows more of the world across.
  ExpectNear(camera.WorldBounds().Size(), {16, 9}, "turned");
}

TEST_F(CameraTest, TheMainCameraIsTheFirstRunningOne) {
  Start();
  EXPECT_EQ(Camera::Main(), nullptr);
  auto& first = CreateObject("First").Add<Camera>();
  auto& second = CreateObject("Second").Add<Camera>();
  EXPECT_EQ(Camera::Main(), &first);
  first.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, AFollowingCameraKeepsItsTargetFramedAndZoomsAtOnce) {
  Start(R"(
Rig: {Camera: {}, FollowCamera: {lensSize: 7, framingOffset: [0, 0.5]}})");
  auto& follow = *Spawn("Rig").Get<FollowCamera>();
  SceneObject& vehicle = CreateObject("Vehicle");
  follow.target = &vehicle;
  vehicle.SetPosition({4, 1});
  Run(1.0 / 60);
  const Camera& camera = *Camera::Main();
  ExpectNear(camera.Position(), {4, 1.5F}, "followed");
  EXPECT_EQ(camera.halfHeight, 7);
  follow.SetLensSize(9);
  // No frame runs after these two setters, so they must move the camera themselves: 1 - 0.5 = 0.5.
  follow.SetFramingOffset({0, -0.5F});
  EXPECT_EQ(camera.halfHeight, 9);
  ExpectNear(camera.Position(), {4, 0.5F}, "reframed");
}

}  // namespace
}  // namespace orvell
