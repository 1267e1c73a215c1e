#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kOrange = 0xff3399ff;
constexpr std::uint32_t kBlue = 0xffff0000;

Image Filled(std::uint32_t colour) { return {4, 4, std::vector<std::uint32_t>(16, colour)}; }

/// A square sprite, a world unit a side, one world unit right of the middle of a view a hundred canvas units to the
/// world unit, over a green ground that covers all the view.
class HeadlessDisplayTest : public EngineFixture {
 protected:
  void SetUp() override {
    Start();
    CreateObject("Camera").Add<Camera>().halfHeight = 4.8F;
    auto& ground = CreateObject("Ground").Add<QuadRenderer>();
    ground.size = Vec2(100);
    ground.color = {0, 1, 0, 1};
    ground.sortingLayer = SortingLayer::Named("BackGround");
    texture = Textures::Current().Add(Filled(kOrange));
    sprite = {.texture = texture, .uv = {{0, 0}, {1, 1}}, .size = {100, 100}, .pivot = {50, 50}};
    auto& renderer = CreateObject("Box").Add<SpriteRenderer>();
    renderer.sprite = &sprite;
    renderer.Object().SetPosition({1, 0});
  }

  Image Frame(Display& display) {
    display.PumpEvents();
    Run(1.0 / 60);
    return display.Capture();
  }

  TextureId texture = 0;
  Sprite sprite;
};

TEST_F(HeadlessDisplayTest, ASpriteIsDrawnWhereTheCameraShowsIt) {
  const auto display = Display::Headless(1080, 1920);
  const Image frame = Frame(*display);
  ASSERT_EQ(frame.width, 1080);
  EXPECT_EQ(frame.At(740, 960), kOrange);       // (370, 480) on the canvas, at two pixels to the unit.
  EXPECT_EQ(frame.At(740 + 95, 960), kOrange);  // Inside its right edge, 50 units from its middle.
  EXPECT_EQ(frame.At(740 + 105, 960), kGreen);
  EXPECT_EQ(frame.At(540, 960), kGreen);

  Textures::Current().Update(texture, 0, 0, Filled(kBlue));  // Changed pixels are sent again.
  EXPECT_EQ(Frame(*display).At(740, 960), kBlue);
}

TEST_F(HeadlessDisplayTest, TheCanvasIsLetterboxedAndWhatLiesBeyondStaysInTheBars) {
  const auto display = Display::Headless(1000, 1000);
  const Letterbox box = display->Fit();
  const Image frame = Frame(*display);
  const Vec2 middle = box.ToPixels({370, 480});
  EXPECT_EQ(frame.At(static_cast<int>(middle.x), static_cast<int>(middle.y)), kOrange);
  EXPECT_EQ(frame.At(static_cast<int>(box.offset.x) + 2, 500), kGreen);
  EXPECT_EQ(frame.At(static_cast<int>(box.offset.x) - 2, 500), kBlack);
  EXPECT_EQ(frame.At(999, 500), kBlack);
  EXPECT_FLOAT_EQ(DrawList::Current().PixelsPerCanvasUnit(), 1000.0F / 960);
}

TEST(WindowDisplayTest, WithoutADisplayOpeningAWindowSaysWhy) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("DISPLAY");
  try {
    Display::OpenWindow({});
    ADD_FAILURE() << "a window opened without a display";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("cannot open a window, as no display can be reached: "));
  }
}

}  // namespace
}  // namespace orvell
