/*
 * Draws a whole panel with its real art and checks single pixels of the captured frame, first at
 * rest and then with the button held. A second test runs the same held panel without a display and
 * counts allocations. Probe points are in canvas units and are doubled to find their pixels, which
 * fits a 1080 x 1920 display over a 540 x 960 canvas.
 */
#include <gtest/gtest.h>

#include "engine/platform/display.h"
#include "engine/render/png_file.h"
#include "engine/ui/text_base.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tools/playtest/allocation_count.h"

namespace orvell::ui {
namespace {

// The panel's middle is at (270, 480), the button's at (270, 540).
constexpr const char* kPanel = R"(
Panel:
  Canvas: {}
  children:
    Ground: {RectTransform: {anchorMin: 0, anchorMax: 1, size: 0}, Image: {color: d9b074}}
    Back: {RectTransform: {size: [440, 300]}, Image: {type: Sliced, sprite: ui/kit/panel}}
    Title:
      RectTransform: {size: [400, 60], position: [0, 90]}
      Text: {text: CHOOSE A SKILL, fontSize: 44, font: Black}
    Play:
      RectTransform: {size: [240, 90], position: [0, -60]}
      Image: {type: Sliced, sprite: ui/kit/button_gold}
      Button: {}
      children:
        Coin: {RectTransform: {size: [44, 44], position: [-70, 4]}, Image: {sprite: ui/icons/coin, preserveAspect: true}}
        Price: {RectTransform: {size: [140, 60], position: [25, 4]}, Text: {text: "3000", fontSize: 40}}
)";

Color Hex(std::uint32_t rgb) {
  return {static_cast<float>(rgb >> 16) / 255, static_cast<float>((rgb >> 8) & 0xffU) / 255,
          static_cast<float>(rgb & 0xffU) / 255, 1};
}

/// How far apart two colours are, summed over the channels.
float Difference(std::uint32_t pixel, Color colour) {
  // Alpha is left out of the sum, so the result runs from 0 to 3.
  const Color got{static_cast<float>(pixel & 0xffU) / 255, static_cast<float>((pixel >> 8) & 0xffU) / 255,
                  static_cast<float>((pixel >> 16) & 0xffU) / 255, 1};
  return std::abs(got.r - colour.r) + std::abs(got.g - colour.g) + std::abs(got.b - colour.b);
}

class PanelPictureTest : public UiFixture {
 protected:
  /// The next frame as drawn, at two pixels a canvas unit.
  orvell::Image Shot(Display& display, const char* name) {
    // The order matters: the frame has to run before the capture, or the picture would show the
    // state from before a press.
    display.PumpEvents();
    Frame();
    orvell::Image shot = display.Capture();
    SavePng(shot, testing::TempDir() + name);
    return shot;
  }

  static std::uint32_t At(const orvell::Image& shot, Vec2 canvas) {
    return shot.At(static_cast<int>(canvas.x * 2), static_cast<int>(canvas.y * 2));
  }
};

TEST_F(PanelPictureTest, APanelShowsItsSlicedButtonIconAndOutlinedTextAndTheButtonSinks) {
  StartWithArt(kPanel);
  Spawn("Panel");
  const auto display = Display::Headless(1080, 1920);
  const orvell::Image up = Shot(*display, "ui_panel.png");
  // The button covers x 150 to 390 and y 495 to 585. At x = 375 the probe misses both the coin and
  // the price, whose box ends at 365. A limit of 0.05 allows about 12 steps of 255 over the three
  // channels together.
  EXPECT_LT(Difference(At(up, {375, 520}), Hex(0xffc53d)), 0.05F);   // The button's face,
  EXPECT_LT(Difference(At(up, {375, 578}), Hex(0xd9821b)), 0.05F);   // its lip,
  EXPECT_LT(Difference(At(up, {270, 496}), TextBase::kInk), 0.05F);  // and its outline at the top.
  EXPECT_LT(Difference(At(up, {100, 600}), Hex(0x453c6b)), 0.05F);   // The panel.
  // The title is white letters edged with ink.
  int white = 0;
  int ink = 0;
  // One sample a canvas unit over the title's box, 50 rows of 380, so the counts are out of 19000
  // and do not depend on exact letter shapes.
  for (float y = 365; y < 415; ++y) {
    for (float x = 80; x < 460; ++x) {
      white += Difference(At(up, {x, y}), kWhite) < 0.1F;
      ink += Difference(At(up, {x, y}), TextBase::kInk) < 0.1F;
    }
  }
  EXPECT_GT(white, 1500);
  EXPECT_GT(ink, 1500);

  Input::Current().Press(0, {270, 540});
  const orvell::Image held = Shot(*display, "ui_panel_held.png");
  // This point is 1 unit below the resting top edge, so it shows the panel behind once the top
  // sinks farther than that.
  EXPECT_LT(Difference(At(held, {270, 496}), Hex(0x453c6b)), 0.05F);  // The top has come down,
  EXPECT_LT(Difference(At(held, {375, 578}), Hex(0xd9821b)), 0.05F);  // over a lip that stays.
}

TEST_F(PanelPictureTest, AWarmFrameOfAPanelWithAHeldButtonAsksForNoMemory) {
  StartWithArt(kPanel);
  Spawn("Panel");
  DrawList::Current().SetPixelsPerCanvasUnit(2);
  Input::Current().Press(0, {270, 540});
  // Two frames with the button already held let buffers and caches fill before the count is read,
  // so only the ten frames after them are measured.
  Frame();
  Frame();
  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(AllocationCount() - before, 0U);
}

}  // namespace
}  // namespace orvell::ui
