#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <glm/trigonometric.hpp>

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
constexpr std::uint32_t kRed = 0xff0000ff;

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

/// A quarter of the texture a colour, so that a pixel drawn from the wrong place of it shows. It is as large as an
/// atlas page, as a texture's size plays a part in where SDL takes a pixel from.
Image Quartered() {
  constexpr int kSide = 2048;
  Image image{kSide, kSide, std::vector<std::uint32_t>(static_cast<std::size_t>(kSide) * kSide)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      image.At(x, y) = x < kSide / 2 ? (y < kSide / 2 ? kOrange : kBlue) : (y < kSide / 2 ? kGreen : kRed);
    }
  }
  return image;
}

TEST_F(HeadlessDisplayTest, ALargeTurnedSpriteThatCrossesTheEdgeIsDrawnUnsmearedAtAnyTurn) {
  const TextureId quartered = Textures::Current().Add(Quartered());
  // Twelve world units a side, off the middle, so that it crosses three edges of the view. A quarter turn lays its
  // pieces square on the pixels with the texture turned inside them, which a square piece must keep.
  Sprite large{.texture = quartered, .uv = {{0, 0}, {1, 1}}, .size = {1200, 1200}, .pivot = {600, 600}};
  auto& renderer = CreateObject("Large").Add<SpriteRenderer>();
  renderer.sprite = &large;
  renderer.Object().SetPosition({1.5F, -2});
  const auto display = Display::Headless(540, 960);
  for (const float degrees : {33.0F, 90.0F, 180.0F, 270.0F}) {
    renderer.Object().SetRotation(degrees);
    const Image frame = Frame(*display);

    // Each pixel's colour is that of the quarter that its middle falls in, a pixel a canvas unit and a hundredth of
    // a world unit; pixels near a quarter's edge, where the texture blends, are not judged.
    const float turn = glm::radians(degrees);
    int wrong = 0;
    for (int y = 0; y < frame.height; y += 3) {
      for (int x = 0; x < frame.width; x += 3) {
        const Vec2 world = Vec2(x + 0.5F - 270, 480 - (y + 0.5F)) / 100.0F - Vec2(1.5F, -2);
        const Vec2 local{world.x * std::cos(turn) + world.y * std::sin(turn),
                         -world.x * std::sin(turn) + world.y * std::cos(turn)};
        if (std::abs(local.x) < 0.08F || std::abs(local.y) < 0.08F || std::abs(local.x) > 5.9F ||
            std::abs(local.y) > 5.9F) {
          continue;
        }
        const std::uint32_t expected = local.x < 0 ? (local.y > 0 ? kOrange : kBlue) : (local.y > 0 ? kGreen : kRed);
        if (frame.At(x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "turned by " << degrees << " degrees";
  }
}

TEST_F(HeadlessDisplayTest, ASmallPictureOffAWholePixelKeepsEveryColumnOfItsTexels) {
  // Columns of one texel, red and blue by turns, drawn a texel to the pixel as glyphs are: a column lost to a mapping
  // squeezed onto whole pixels is a stroke missing from a letter.
  constexpr int kColumns = 9;
  Image striped{kColumns, 4, std::vector<std::uint32_t>(std::size_t{kColumns} * 4)};
  for (int y = 0; y < striped.height; ++y) {
    for (int x = 0; x < kColumns; ++x) striped.At(x, y) = x % 2 == 0 ? kRed : kBlue;
  }
  Sprite stripes{
      .texture = Textures::Current().Add(striped), .uv = {{0, 0}, {1, 1}}, .size = {kColumns, 4}, .pivot = {0, 2}};
  auto& renderer = CreateObject("Stripes").Add<SpriteRenderer>();
  renderer.sprite = &stripes;
  const auto display = Display::Headless(540, 960);
  for (const float share : {0.1F, 0.3F, 0.5F, 0.7F, 0.9F}) {
    // Its left edge a share of a pixel past pixel 370.
    renderer.Object().SetPosition({(100 + share) / 100, 0});
    const Image frame = Frame(*display);
    int changes = 0;
    for (int x = 365; x < 385; ++x) {
      if (frame.At(x, 480) != frame.At(x + 1, 480)) ++changes;
    }
    EXPECT_EQ(changes, kColumns + 1) << "left edge at 370 and " << share;
  }
}

TEST_F(HeadlessDisplayTest, TilesThatMeetOnAPixelsMiddleLeaveNoSeamWhateverTheLastBitsOfTheirSums) {
  // Two tiles side by side, meeting at the middle of the view, which at 405 pixels across falls on the middle of
  // pixel 202. Each reaches the edge by a sum of its own, a hair short of it or past it, as tiles far from the
  // origin do.
  Sprite tile{.texture = texture, .uv = {{0, 0}, {1, 1}}, .size = {200, 200}, .pivot = {100, 100}};
  for (const float centre : {-1.000001F, 1.000001F}) {
    auto& renderer = CreateObject("Tile").Add<SpriteRenderer>();
    renderer.sprite = &tile;
    renderer.Object().SetPosition({centre, 0});
  }
  const auto display = Display::Headless(405, 720);
  const Image frame = Frame(*display);
  int uncovered = 0;
  for (int y = 300; y < 420; ++y) {
    if (frame.At(202, y) != kOrange) ++uncovered;
  }
  EXPECT_EQ(uncovered, 0) << "the ground shows between the tiles";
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
