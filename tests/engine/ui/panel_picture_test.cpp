#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text_base.h"
#include "tests/engine/ui/canvas_picture.h"
#include "tests/engine/ui/ui_fixture.h"

namespace orvell::ui {
namespace {

// The panel's middle is at (270, 480), the button's at (270, 540).
constexpr const char* kPanel = R"(
Panel:
  Canvas: {}
  children:
    Back: {RectTransform: {size: [440, 300]}, Image: {type: Sliced}}
    Title:
      RectTransform: {size: [400, 60], position: [0, 90]}
      Text: {text: CHOOSE A SKILL, fontSize: 44, font: Black}
    Play:
      RectTransform: {size: [240, 90], position: [0, -60]}
      Image: {type: Sliced}
      Button: {}
      children:
        Coin: {RectTransform: {size: [44, 44], position: [-70, 4]}, Image: {preserveAspect: true}}
        Price: {RectTransform: {size: [140, 60], position: [25, 4]}, Text: {text: "3000", fontSize: 40}}
)";

Color Hex(std::uint32_t rgb) {
  return {static_cast<float>(rgb >> 16) / 255, static_cast<float>((rgb >> 8) & 0xffU) / 255,
          static_cast<float>(rgb & 0xffU) / 255, 1};
}

Sprite Art(orvell::Image image, std::array<float, 4> border) {
  Sprite sprite;
  sprite.size = Vec2(image.width, image.height) / 2.0F;
  sprite.texture = Textures::Current().Add(std::move(image));
  sprite.uv = {{0, 0}, {1, 1}};
  sprite.border = border;
  return sprite;
}

float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

using PanelPictureTest = UiFixture;

TEST_F(PanelPictureTest, APanelShowsItsSlicedButtonIconAndOutlinedTextAndTheButtonSinks) {
  Start(kPanel);
  SceneObject& panel = Spawn("Panel");
  const Sprite back = Art(RoundedBox(64, 18, Hex(0x453c6b), Hex(0x453c6b), 0), {22, 22, 22, 22});
  const Sprite button = Art(RoundedBox(64, 16, Hex(0xffc53d), Hex(0xd9821b), 9), {20, 20, 20, 26});
  const Sprite coin = Art(RoundedBox(48, 22, Hex(0xffc53d), Hex(0xd9821b), 8), {});
  panel.Find("Back")->Get<ui::Image>()->sprite = &back;
  panel.Find("Play")->Get<ui::Image>()->sprite = &button;
  panel.Find("Coin")->Get<ui::Image>()->sprite = &coin;
  constexpr float kPixels = 2;
  DrawList::Current().SetPixelsPerCanvasUnit(kPixels);
  Frame();
  const orvell::Image up = PaintDrawList(kPixels, Hex(0xd9b074));
  SavePng(up, testing::TempDir() + "ui_panel.png");

  const auto at = [&](const orvell::Image& picture, Vec2 canvas) {
    return PixelAt(picture, static_cast<int>(canvas.x * kPixels), static_cast<int>(canvas.y * kPixels));
  };
  EXPECT_LT(Difference(at(up, {375, 510}), Hex(0xffc53d)), 0.05F);  // The button's face,
  EXPECT_LT(Difference(at(up, {375, 578}), Hex(0xd9821b)), 0.05F);  // its lip,
  EXPECT_LT(Difference(at(up, {270, 496}), TextBase::kInk), 0.05F);  // and its outline at the top.
  EXPECT_LT(Difference(at(up, {100, 600}), Hex(0x453c6b)), 0.05F);  // The panel.
  // The title is white letters edged with ink.
  int white = 0;
  int ink = 0;
  for (int y = 365; y < 415; ++y) {
    for (int x = 80; x < 460; ++x) {
      white += Difference(at(up, {x, y}), kWhite) < 0.1F;
      ink += Difference(at(up, {x, y}), TextBase::kInk) < 0.1F;
    }
  }
  EXPECT_GT(white, 1500);
  EXPECT_GT(ink, 1500);

  Press({270, 540});
  const orvell::Image held = PaintDrawList(kPixels, Hex(0xd9b074));
  SavePng(held, testing::TempDir() + "ui_panel_held.png");
  EXPECT_LT(Difference(at(held, {270, 496}), Hex(0x453c6b)), 0.05F);  // The top has come down,
  EXPECT_LT(Difference(at(held, {375, 578}), Hex(0xd9821b)), 0.05F);  // over a lip that stays.
  Release({270, 540});
}

}  // namespace
}  // namespace orvell::ui
