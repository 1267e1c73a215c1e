/*
 * Checks that an AtlasPage tests its file when it is made but loads the pixels at the first call
 * of Pixels, and keeps them from then on. The tests rewrite the file between those moments and
 * look at which content shows up.
 */
#include "engine/render/atlas_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/png_file.h"

namespace orvell {
namespace {

/// A page of 3 × 2 pixels in a folder of the test's own.
class AtlasPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("orvell-atlas-page-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    file = folder / "page.png";
    SavePng(Image{3, 2, std::vector<std::uint32_t>(6, 0xff0000ffU)}, file);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(AtlasPageTest, ItsPixelsAreReadOnlyWhenFirstAskedFor) {
  const AtlasPage page(file, 3, 2);
  EXPECT_EQ(page.Width(), 3);
  EXPECT_EQ(page.Height(), 2);
  // Drawn again after the start: what is shown is what the file holds when something first draws it.
  Image later{3, 2, std::vector<std::uint32_t>(6, 0xff00ff00U)};
  SavePng(later, file);
  const Image& pixels = page.Pixels();
  EXPECT_EQ(pixels.width, 3);
  EXPECT_EQ(pixels.At(2, 1), 0xff00ff00U);
  SavePng(Image{3, 2, std::vector<std::uint32_t>(6, 0)}, file);
  EXPECT_EQ(page.Pixels().At(2, 1), 0xff00ff00U) << "read once";
}

TEST_F(AtlasPageTest, AFileThatIsNoPngOrOfAnotherSizeIsRefusedAtOnce) {
  // The file holds 3 by 2 pixels, so a width of 4 is refused as a wrong argument; a file that
  // cannot be read as a picture gives a runtime error.
  EXPECT_THROW(AtlasPage(file, 4, 2), std::invalid_argument);
  std::ofstream(folder / "text.png") << "not a picture at all, though long enough";
  EXPECT_THROW(AtlasPage(folder / "text.png", 3, 2), std::runtime_error);
  EXPECT_THROW(AtlasPage(folder / "missing.png", 3, 2), std::runtime_error);
}

TEST_F(AtlasPageTest, APageThatCanNoLongerBeReadShowsClearRatherThanStoppingTheGame) {
  // Made while the file is still good, so that the failure comes at the later load.
  const AtlasPage page(file, 3, 2);
  std::ofstream(file, std::ios::trunc) << "spoilt";
  const Image& pixels = page.Pixels();
  ASSERT_EQ(pixels.pixels.size(), 6U);
  EXPECT_EQ(pixels.At(2, 1), 0U);
}

}  // namespace
}  // namespace orvell
