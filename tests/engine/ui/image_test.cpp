#include "engine/ui/image.h"
#include "engine/render/sprite.h"
#include "tests/engine/ui/ui_fixture.h"

namespace orvell::ui {
namespace {

// A 100 x 50 image with its top left at (220, 455).
constexpr const char* kBar = R"(
Screen:
  Canvas: {}
  children:
    Bar: {RectTransform: {size: [100, 50]}, Image: {}}
)";

class ImageTest : public UiFixture {
 protected:
  void SetUp() override {
    Start(kBar);
    image = Spawn("Screen").Find("Bar")->Get<Image>();
    sprite.texture = Textures::Current().Add(orvell::Image{4, 4, std::vector<std::uint32_t>(16, 0xffffffffU)});
    sprite.uv = {{0.5F, 0}, {1, 0.5F}};
    sprite.size = {64, 64};
    sprite.border = {20, 20, 20, 26};
    image->sprite = &sprite;
  }

  const std::vector<DrawVertex>& Drawn() {
    Frame();
    return DrawList::Current().Vertices();
  }

  ui::Image* image = nullptr;
  Sprite sprite;
  Sprite finer;  ///< For the tests that give the sprite a finer drawing.
};

TEST_F(ImageTest, AHorizontalFillShowsThatShareOfTheSpriteFromTheLeft) {
  image->type = ui::Image::Type::Filled;
  image->fillAmount = 0.25F;
  const auto& drawn = Drawn();
  ASSERT_EQ(drawn.size(), 4U);
  EXPECT_EQ(drawn[0].position, Vec2(220, 455));
  EXPECT_EQ(drawn[2].position, Vec2(245, 505));
  EXPECT_EQ(drawn[0].uv, Vec2(0.5F, 0));
  EXPECT_EQ(drawn[2].uv, Vec2(0.625F, 0.5F));
}

TEST_F(ImageTest, ARadialFillRunsClockwiseFromTheTop) {
  image->type = ui::Image::Type::Filled;
  image->fill = ui::Image::Fill::Radial;
  image->fillAmount = 0.25F;  // Top middle to right middle: two slices.
  const auto& drawn = Drawn();
  ASSERT_EQ(drawn.size(), 8U);
  EXPECT_EQ(drawn[0].position, Vec2(270, 480));
  EXPECT_EQ(drawn[1].position, Vec2(270, 455));
  EXPECT_EQ(drawn[6].position, Vec2(320, 480));
  image->fillAmount = 0;
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ImageTest, ASlicedImageKeepsItsBordersAndSinksFromTheTopWhenHeld) {
  image->type = ui::Image::Type::Sliced;
  image->Object().Get<RectTransform>()->SetSize({200, 80});
  const auto& drawn = Drawn();
  ASSERT_EQ(drawn.size(), 36U);  // Nine parts.
  EXPECT_EQ(drawn[0].position, Vec2(170, 440));
  EXPECT_EQ(drawn[2].position, Vec2(190, 460));      // The top left corner keeps its 20 units.
  EXPECT_EQ(drawn.back().position, Vec2(350, 520));  // The bottom left of the bottom right part.
  // Drawn from a held button, the top comes down 5 units and the bottom, with its lip, stays.
  ui::Painter painter{{DrawKey::Space::Canvas}, CanvasFromScene() * image->Object().World(), kWhite, 5};
  DrawList::Current().Clear();
  image->Draw(painter);
  DrawList::Current().Build();
  const auto& sunk = DrawList::Current().Vertices();
  EXPECT_EQ(sunk[0].position, Vec2(170, 445));
  EXPECT_EQ(sunk.back().position, Vec2(350, 520));
}

TEST_F(ImageTest, AnImageShownLargerThanItsSpritesOwnDrawingTakesTheFinerOne) {
  sprite.density = 2;
  finer = sprite;
  finer.uv = {{0, 0}, {0.5F, 0.5F}};
  finer.density = 5;
  sprite.larger = &finer;
  // The 64-unit sprite over the 100 x 50 bar: kept in proportion it is shown at 50 / 64 of its size, else at 100 / 64.
  struct Case {
    bool preserveAspect;
    float pixelsPerCanvasUnit;
    Vec2 uvAtTopLeft;
  };
  for (const Case& at :
       {Case{true, 2, {0.5F, 0}}, Case{true, 4, {0, 0}}, Case{false, 1, {0.5F, 0}}, Case{false, 2, {0, 0}}}) {
    SCOPED_TRACE(testing::Message() << at.preserveAspect << " at " << at.pixelsPerCanvasUnit);
    image->preserveAspect = at.preserveAspect;
    DrawList::Current().SetPixelsPerCanvasUnit(at.pixelsPerCanvasUnit);
    const auto& drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4U);
    EXPECT_EQ(drawn[0].uv, at.uvAtTopLeft);
  }
}

}  // namespace
}  // namespace orvell::ui
