/*
 * Runs the atlas maker as a separate program on small SVG files and checks the sprites, pixels and
 * messages that come out. The fixture gives a test a fresh folder with two art files; the test may
 * add or overwrite art, calls Make and then opens the result with SpriteLibrary. The cache stays
 * in the folder between two runs within a test, which the test of redrawing depends on. The last
 * two tests do not run the maker and open asset folders directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <glm/common.hpp>
#include <sstream>

#include "engine/render/sprite_library.h"

namespace orvell {
namespace {

// Colours as the pages hold them: bytes R, G, B, A.
constexpr std::uint32_t kRed = 0xff0000ff;
// Red is the lowest byte of the number and alpha the highest, so blue stands in the third byte
// from the bottom.
constexpr std::uint32_t kBlue = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kYellow = 0xff00ffff;

// The `{}` is where `Colour` puts the fill of the box. The panel is blue throughout, and the tile
// is green on its left half and yellow on its right, so that a pixel tells which side it came
// from.
constexpr const char* kThings = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <defs><rect id="block" x="-10" y="-5" width="40" height="20" fill="#{}"/></defs>
  <symbol id="box" viewBox="-10 -5 40 20"><use href="#block"/></symbol>
  <symbol id="panel" viewBox="0 0 32 32" data-density="3" data-slice="8 6 8 10">
    <rect width="32" height="32" fill="#0000ff"/>
  </symbol>
  <symbol id="tile" viewBox="-8 -8 16 16" data-tile="true">
    <rect x="-8" y="-8" width="8" height="16" fill="#00ff00"/><rect y="-8" width="8" height="16" fill="#ffff00"/>
  </symbol>
</svg>
)";

/// A folder of art of its own, and what the maker makes of it.
class AtlasMakerTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("atlas-maker-test-" + std::to_string(getpid()));
    // A run that was cut short may have left a folder under the same process id, and its cache
    // would spoil the tests.
    std::filesystem::remove_all(folder);
    Write("art/tiny/things.svg", Colour("ff0000"));
    Write("art/other.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="dot" viewBox="-1 -1 2 2">
      <circle r="1" fill="#fff"/></symbol></svg>)");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  static std::string Colour(std::string_view hex) {
    std::string svg = kThings;
    // Only the first `{}` is replaced, and there has to be one: replacing at a position that was
    // not found throws.
    svg.replace(svg.find("{}"), 2, hex);
    return svg;
  }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the maker starts. An existing file is overwritten.
    std::ofstream(folder / path) << text;
  }

  /// What the maker printed, and whether it succeeded.
  std::pair<bool, std::string> Make() {
    const std::filesystem::path log = folder / "log.txt";
    // Both output streams go to the log, so that error messages can be checked too.
    const std::string command = std::string(ORVELL_ATLAS_MAKER) + " --art " + (folder / "art").string() + " --cache " +
                                (folder / "cache").string() + " --out " + (folder / "assets/atlas").string() + " > " +
                                log.string() + " 2>&1";
    const bool succeeded = std::system(command.c_str()) == 0;
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    return {succeeded, text.str()};
  }

  /// The page's pixel at `offset` pixels from the sprite's top left.
  static std::uint32_t PixelOf(const SpriteLibrary& library, const Sprite& sprite, Vec2 offset) {
    // Texture numbers count from 1 and the list of pages from 0.
    const Image& page = library.Pages()[sprite.texture - 1]->Pixels();
    // Texture coordinates are fractions of the page, and rounding removes the float error before
    // the offset is added. The offset may be negative or reach past the sprite, to look into the
    // padding.
    const Vec2 at = glm::round(sprite.uv.min * Vec2(page.width, page.height)) + offset;
    return page.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  static Vec2 PixelSize(const SpriteLibrary& library, const Sprite& sprite) {
    const Image& page = library.Pages()[sprite.texture - 1]->Pixels();
    return glm::round(sprite.uv.Size() * Vec2(page.width, page.height));
  }

  std::filesystem::path folder;
};

TEST_F(AtlasMakerTest, EachSymbolBecomesASpriteWithItsPivotBordersAndDensity) {
  const auto [succeeded, log] = Make();
  ASSERT_TRUE(succeeded) << log;
  const SpriteLibrary library(folder / "assets");
  // The box, the panel and the tile, and the dot from the other file.
  EXPECT_EQ(library.Count(), 4);

  const Sprite& box = *library.Find("tiny/things/box");
  EXPECT_EQ(box.size, Vec2(40, 20));
  // The pivot is the drawing's origin, measured from the top left of the viewBox: one that starts
  // at -10, -5 puts it at 10, 5.
  EXPECT_EQ(box.pivot, Vec2(10, 5));
  EXPECT_FALSE(box.IsSliced());
  EXPECT_EQ(PixelSize(library, box), Vec2(80, 40));  // Two pixels to the art unit.
  EXPECT_EQ(PixelOf(library, box, {40, 20}), kRed);
  EXPECT_EQ(PixelOf(library, box, {-1, 20}), kRed);  // The edge repeats into the padding.

  const Sprite& panel = *library.Find("tiny/things/panel");
  EXPECT_EQ(panel.border, (std::array<float, 4>{8, 6, 8, 10}));
  // 32 art units at the panel's own density of 3.
  EXPECT_EQ(PixelSize(library, panel), Vec2(96, 96));
  EXPECT_EQ(PixelOf(library, panel, {48, 48}), kBlue);

  // A tile's padding repeats its far side, so that two tiles side by side blend into each other.
  const Sprite& tile = *library.Find("tiny/things/tile");
  EXPECT_EQ(tile.pivot, Vec2(8, 8));
  // At two pixels to the unit the tile is 32 pixels wide, green in columns 0 to 15 and yellow in
  // 16 to 31. Column -1 therefore repeats column 31, and column 32 repeats column 0.
  EXPECT_EQ(PixelOf(library, tile, {0, 5}), kGreen);
  EXPECT_EQ(PixelOf(library, tile, {-1, 5}), kYellow);
  EXPECT_EQ(PixelOf(library, tile, {31, 5}), kYellow);
  EXPECT_EQ(PixelOf(library, tile, {32, 5}), kGreen);
}

TEST_F(AtlasMakerTest, OnlyTheFilesThatChangedAreDrawnAgain) {
  ASSERT_TRUE(Make().first);
  const std::filesystem::path other = folder / "cache/other/dot.png";
  const std::filesystem::path box = folder / "cache/tiny/things/box.png";
  // The times are taken between the two runs, since a redrawn picture shows only by a newer time
  // on its file in the cache.
  const auto otherDrawn = std::filesystem::last_write_time(other);
  const auto boxDrawn = std::filesystem::last_write_time(box);
  Write("art/tiny/things.svg", Colour("0000ff"));
  ASSERT_TRUE(Make().first);
  EXPECT_EQ(std::filesystem::last_write_time(other), otherDrawn);
  EXPECT_NE(std::filesystem::last_write_time(box), boxDrawn);
  const SpriteLibrary library(folder / "assets");
  // The new colour must reach the atlas page too, not just the cache.
  EXPECT_EQ(PixelOf(library, *library.Find("tiny/things/box"), {40, 20}), kBlue);
}

TEST_F(AtlasMakerTest, ASymbolShownLargerAlsoHasAFinerDrawingThatItsSpriteLeadsTo) {
  Write("art/close.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="car" viewBox="-10 -5 20 10" data-large-density="5"><rect x="-10" y="-5" width="20" height="10" fill="#f00"/></symbol>
  </svg>)");
  const auto [succeeded, log] = Make();
  ASSERT_TRUE(succeeded) << log;
  const SpriteLibrary library(folder / "assets");
  // The four sprites of the fixture's art and the car.
  EXPECT_EQ(library.Count(), 5) << "the finer drawing is no sprite of its own";
  const Sprite& car = *library.Find("close/car");
  // 20 by 10 art units at the usual 2 pixels to the unit; the finer drawing has 5, which makes 100
  // by 50.
  EXPECT_EQ(PixelSize(library, car), Vec2(40, 20));
  EXPECT_FLOAT_EQ(car.density, 2);
  // An assertion rather than an expectation, because the pointer is followed next.
  ASSERT_NE(car.larger, nullptr);
  const Sprite& finer = *car.larger;
  EXPECT_EQ(PixelSize(library, finer), Vec2(100, 50));
  EXPECT_FLOAT_EQ(finer.density, 5);
  // Size and pivot are in art units, so they stay the same however many pixels the drawing has.
  EXPECT_EQ(finer.size, car.size);
  EXPECT_EQ(finer.pivot, car.pivot);
  EXPECT_EQ(PixelOf(library, finer, {50, 25}), kRed);
  EXPECT_EQ(library.Find("tiny/things/box")->larger, nullptr);
}

TEST_F(AtlasMakerTest, ASymbolThatCannotBeDrawnStopsTheBuildWithItsPlace) {
  // The two line breaks put the symbol on the third line, which the message has to name.
  Write("art/bad.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n  <symbol id=\"lost\"></symbol></svg>");
  const auto [succeeded, log] = Make();
  EXPECT_FALSE(succeeded);
  EXPECT_NE(log.find("bad.svg:3: 'lost' needs a viewBox"), std::string::npos) << log;

  // Overwriting the same file takes the first mistake away, so this run can fail only over the new
  // one: a large density of 2 below the plain density of 3.
  Write("art/bad.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="blur" viewBox="0 0 4 4" data-density="3"
    data-large-density="2"/></svg>)");
  const auto [finerFails, finerLog] = Make();
  EXPECT_FALSE(finerFails);
  EXPECT_NE(finerLog.find("bad.svg:1: 'data-large-density' must be"), std::string::npos) << finerLog;
}

TEST(SpriteLibraryTest, TheGamesArtIsBuiltIntoSprites) {
  const SpriteLibrary library(ORVELL_ASSET_DIR);
  // Stops here when the game's atlas is empty, before the sprites looked up below are
  // dereferenced.
  ASSERT_GT(library.Count(), 0);
  const Sprite& ground = *library.Find("grounds/zone_1");
  EXPECT_EQ(ground.size, Vec2(480, 480));
  EXPECT_EQ(ground.pivot, Vec2(240, 240));
  EXPECT_TRUE(library.Find("ui/kit/button_gold")->IsSliced());
}

TEST(SpriteLibraryTest, AnAssetFolderWithoutAtlasesHasNoSprites) {
  EXPECT_EQ(SpriteLibrary("").Count(), 0);
  // A folder that does not exist gives a library without sprites, and looking up a name in it
  // gives null instead of an error.
  EXPECT_EQ(SpriteLibrary(std::filesystem::temp_directory_path() / "nothing-here").Find("a/b"), nullptr);
}

}  // namespace
}  // namespace orvell
