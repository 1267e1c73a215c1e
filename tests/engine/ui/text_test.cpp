/*
 * Exercises text layout, rich-tag parsing, glyph rasterising and world text inside a running
 * engine. Every test starts with a fresh canvas holding two texts. A test changes a text through
 * SetText and its public fields, then either asks Layout for lines and glyphs in a given box, or
 * runs a Frame and reads the resulting quads from the current DrawList. Layout returns a
 * reference, so a test finishes reading one block before it lays out the same label again.
 */
#include <glm/common.hpp>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tools/playtest/allocation_count.h"

namespace orvell::ui {
namespace {

constexpr const char* kLabels = R"(
Screen:
  Canvas: {}
  children:
    Label: {RectTransform: {size: [200, 40]}, Text: {fontSize: 32, text: ""}}
    Greeting: {RectTransform: {size: [300, 60]}, Text: {term: greeting}}
)";

class TextTest : public UiFixture {
 protected:
  void SetUp() override {
    // The second argument is the language table that turns the term "greeting" into words.
    Start(kLabels, {{"text/en.yaml", "greeting: Good morning"}});
    screen = &Spawn("Screen");
    label = screen->Find("Label")->Get<Text>();
  }

  /// The lines' texts, as laid out in the label's box.
  std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.lines) {
      std::string text;
      // A line covers the glyphs from first up to but not including end. The cast to char keeps
      // only ASCII intact, so texts passed through here must be ASCII.
      for (std::size_t i = line.first; i < line.end; ++i) text += static_cast<char>(block.glyphs[i].code);
      lines.push_back(text);
    }
    return lines;
  }

  SceneObject* screen = nullptr;
  Text* label = nullptr;
};

TEST_F(TextTest, WrapsAtSpacesWithinItsWidth) {
  // With shrinking off the size stays at 20, so wrapping alone has to keep the lines within 150
  // units.
  label->shrink = false;
  label->fontSize = 20;
  label->SetText("ONE MORE ROUND PER BURST\nMORE DAMAGE");
  const TextBlock& block = label->Layout({150, 500});
  const std::vector<std::string> lines = Lines(block);
  // The newline accounts for two lines; a third proves that the first sentence was wrapped as
  // well.
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines.back(), "MORE DAMAGE");
  for (const TextBlock::Line& line : block.lines) EXPECT_LE(line.width, 150);
  // The space at which a line breaks belongs to neither of the two lines.
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with(" ") || line.ends_with(" ")) << line;
  EXPECT_FALSE(block.tooWide);
}

TEST_F(TextTest, ShrinksToFitItsBoxButNotBelowItsSmallest) {
  label->SetText("CHOOSE A SKILL");
  const TextBlock& short_ = label->Layout({400, 60});
  EXPECT_EQ(label->ShownSize(), 32);
  EXPECT_EQ(short_.lines.size(), 1U);

  const TextBlock& squeezed = label->Layout({120, 40});
  EXPECT_LT(label->ShownSize(), 32);
  EXPECT_GE(label->ShownSize(), label->minSize);
  EXPECT_LE(squeezed.extent.y, 40);
  EXPECT_FALSE(squeezed.tooWide);
  const float fitted = label->ShownSize();
  // A little larger would not fit.
  label->minSize = fitted + 0.5F;
  const TextBlock& larger = label->Layout({120, 40});
  EXPECT_EQ(label->ShownSize(), fitted + 0.5F);
  // Raising minSize half a unit above the fitted size forces that size on the label. The block
  // must then overflow in width or height, which shows that the fitted size was within half a unit
  // of the largest possible.
  EXPECT_TRUE(larger.tooWide || larger.extent.y > 40);

  label->minSize = 16;
  label->SetText("A TEXT FAR TOO LONG FOR A SMALL BOX OF FORTY BY TWENTY");
  label->Layout({40, 20});
  // The minimum wins over the box: a text that cannot fit stays at 16 and overflows.
  EXPECT_EQ(label->ShownSize(), 16);
}

TEST_F(TextTest, ContentThatCannotBeReadOrIsTooSmallIsRefusedWithItsPlace) {
  struct Case {
    std::string field;
    int line;  // Checks of the whole component name its line; a field's own faults, the field's.
    std::string message;
  };
  const Case cases[] = {
      {"font: Wide", 2, "there is no font 'Wide'"},
      {"fontSize: 12", 2, "a text on the canvas must be at least 16 units"},
      {"minSize: 10", 2, "a text on the canvas must be at least 16 units"},
      {"term: farewell", 3, "there is no text 'farewell'"},
      {"align: Middle", 3, "'Middle' is no TextAlign"},
  };
  for (const Case& c : cases) {
    try {
      ContentOf("Label:\n  Text:\n    " + c.field);
      ADD_FAILURE() << c.field;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), "templates/test.yaml:" + std::to_string(c.line) + ": " + c.message);
    }
  }
}

TEST_F(TextTest, RichTagsColourAndSizeTheirPart) {
  const std::vector<StyledChar> chars = ParseText("+<color=#ff4d5e>12</color> <size=50%>x</size><b>", true, 32);
  // The eight are "+", "1", "2", the space, "x" and the three characters of the unknown "<b>".
  // Known tags leave no characters behind.
  ASSERT_EQ(chars.size(), 8U);
  EXPECT_FALSE(chars[0].colour);
  ASSERT_TRUE(chars[1].colour);
  EXPECT_NEAR(chars[1].colour->r, 1, 1e-6);
  EXPECT_NEAR(chars[1].colour->g, 0x4d / 255.0, 1e-6);
  EXPECT_TRUE(chars[2].colour);
  EXPECT_FALSE(chars[3].colour);
  EXPECT_EQ(chars[4].sizeShare, 0.5F);
  EXPECT_EQ(chars[5].code, U'<');  // An unknown tag stays as written.
  // A size in units becomes a share of the base size: 16 / 32 = 0.5, the same as 50% above.
  EXPECT_EQ(ParseText("<size=16>a", true, 32)[0].sizeShare, 0.5F);
  // With tags switched off, the 15 characters of the tag count as text along with the "a".
  EXPECT_EQ(ParseText("<color=#ff4d5e>a", false, 32).size(), 16U);
}

TEST_F(TextTest, ShowsItsTermOrWhatCodeSetAndTweensItsSize) {
  Text& greeting = *screen->Find("Greeting")->Get<Text>();
  EXPECT_EQ(greeting.Shown(), "Good morning");
  greeting.SetText("Hello");
  EXPECT_EQ(greeting.Shown(), "Hello");
  Tweens::FontSize(greeting, 48, 0.5);
  // Forty frames of 1/60 second are about 0.67 seconds, past the end of the half-second tween.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(greeting.fontSize, 48);
}

TEST_F(TextTest, AnUnboundedTextThatGrowsIsLaidOutAsAFreshOneAtEverySize) {
  // The second holds a size in units, which does not grow with the text.
  for (const char* shown : {"+12 345\n6", "<size=30>7</size>8"}) {
    label->SetText(shown);
    for (const float size : {20.0F, 23.5F, 41.0F, 60.0F, 12.25F}) {
      label->fontSize = size;
      // A width of -1 means no limit. Only fontSize changes between these layouts, so whatever the
      // label carries over from the previous size must still agree with a layout built from
      // nothing.
      const TextBlock& laid = label->Layout(Vec2(-1));
      const TextBlock fresh = LayOut(ParseText(shown, true, size), label->font, size, -1, label->lineSpacing);
      ASSERT_EQ(laid.glyphs.size(), fresh.glyphs.size()) << shown;
      for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
        EXPECT_NEAR(laid.glyphs[i].pen.x, fresh.glyphs[i].pen.x, 1e-3) << shown << " at " << size;
        EXPECT_NEAR(laid.glyphs[i].pen.y, fresh.glyphs[i].pen.y, 1e-3) << shown << " at " << size;
        EXPECT_NEAR(laid.glyphs[i].size, fresh.glyphs[i].size, 1e-4) << shown << " at " << size;
      }
      EXPECT_NEAR(laid.extent.x, fresh.extent.x, 1e-3) << shown << " at " << size;
      EXPECT_NEAR(laid.extent.y, fresh.extent.y, 1e-3) << shown << " at " << size;
      EXPECT_EQ(label->ShownSize(), size);
    }
  }
}

TEST_F(TextTest, ALabelThatChangesEveryFrameAsksForNoMemoryOnceWarm) {
  // As a floating damage number does: each shows a number of its own.
  const auto show = [this](int frame) {
    label->SetText(frame % 2 == 0 ? "1234" : "98");
    Frame();
  };
  // Both texts are shown once before counting starts, so the first-time allocations for each stay
  // out of the measurement.
  show(0);
  show(1);
  const std::uint64_t before = AllocationCount();
  for (int frame = 0; frame < 10; ++frame) show(frame);
  EXPECT_EQ(AllocationCount() - before, 0U);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheirSizeOnScreenWithAnInkOutline) {
  label->SetText("48");
  screen->Find("Greeting")->SetActive(false);
  // At two pixels a unit the label's size of 32 is rasterised at 64 pixels, the size asked of the
  // cache below.
  DrawList::Current().SetPixelsPerCanvasUnit(2);
  Frame();
  const std::vector<DrawVertex>& drawn = DrawList::Current().Vertices();
  // Each quad has four vertices, so two digits drawn twice give 16. The first fill therefore
  // starts at vertex 8.
  ASSERT_EQ(drawn.size(), 16U);  // Two outlines, then two fills.
  EXPECT_EQ(drawn[0].color, TextBase::kInk);
  EXPECT_EQ(drawn[8].color, kWhite);
  // The fill of "4" is about 0.7 em high: 22 canvas units, 45 pixels at two pixels a unit.
  const GlyphPicture* four = GlyphCache::Current().Picture("Bold", U'4', 64, 0);
  ASSERT_NE(four, nullptr);
  EXPECT_NEAR(four->size.y, 45, 3);
  const float height = drawn[11].position.y - drawn[8].position.y;
  // The picture is measured in pixels and the quad in canvas units, hence the division by two.
  EXPECT_NEAR(height, four->size.y / 2, 1);
  EXPECT_EQ(Textures::Current().Pixels(DrawList::Current().Batches()[0].texture).width, GlyphCache::kPageSize);
}

TEST_F(TextTest, ATextDrawnAfterTheGlyphPagesWereEmptiedShowsItsGlyphsAnew) {
  label->SetText("48");
  screen->Find("Greeting")->SetActive(false);
  DrawList::Current().SetPixelsPerCanvasUnit(2);
  Frame();
  // Big glyphs enough to need a second page, which empties both at the next frame.
  GlyphCache& cache = GlyphCache::Current();
  // Each letter is tried at 300, 340, 380 and 420 pixels, and both loops stop as soon as a second
  // page exists.
  for (char32_t glyph = U'A'; glyph <= U'Z' && cache.PageCount() < 2; ++glyph) {
    for (int pixels = 300; pixels <= 420 && cache.PageCount() < 2; pixels += 40)
      cache.Picture("Bold", glyph, pixels, 0);
  }
  ASSERT_EQ(cache.PageCount(), 2);
  Frame();
  const std::vector<DrawVertex>& drawn = DrawList::Current().Vertices();
  ASSERT_EQ(drawn.size(), 16U);
  // The picture is looked up again after the frame, because emptying the pages may have moved it
  // to another place.
  const GlyphPicture* four = cache.Picture("Bold", U'4', 64, 0);
  ASSERT_NE(four, nullptr);
  EXPECT_EQ(drawn[8].uv, four->uv.min);
  EXPECT_EQ(drawn[10].uv, four->uv.max);
}

TEST_F(TextTest, AWorldTextIsCentredOnItsObjectWhereTheCameraShowsIt) {
  screen->SetActive(false);
  Camera& camera = CreateObject("Camera").Add<Camera>();
  camera.halfHeight = 4.8F;  // A hundred canvas units to the world unit.
  WorldText& number = CreateObject("Number").Add<WorldText>();
  number.SetText("24");
  number.fontSize = 40;  // Art units: 0.4 world units, 40 canvas units here.
  number.Object().SetPosition({1, 0});
  Frame();
  const std::vector<DrawVertex>& drawn = DrawList::Current().Vertices();
  ASSERT_FALSE(drawn.empty());
  // The bounds start from a real corner; starting from zero would stretch them to the origin.
  Bounds around{drawn[0].position, drawn[0].position};
  for (const DrawVertex& corner : drawn) {
    around.min = glm::min(around.min, corner.position);
    around.max = glm::max(around.max, corner.position);
  }
  // One world unit right of the camera is 100 canvas units right of the canvas centre at 270,
  // hence 370.
  EXPECT_NEAR(around.Centre().x, 370, 2);
  EXPECT_NEAR(around.Size().y, 30, 6);
  // Six indices a quad, for the outline and fill of two digits: 6 * 4 = 24.
  EXPECT_EQ(DrawList::Current().Batches()[0].indexCount, 24U);

  // A world text is placed by the camera, so without one nothing is drawn.
  Destroy(camera.Object());
  Frame();
  EXPECT_TRUE(DrawList::Current().Vertices().empty());
}

}  // namespace
}  // namespace orvell::ui
