#include "tests/support/test_atlas.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/display.h"

namespace orvell {

TestAtlas::TestAtlas(const std::vector<std::pair<std::string, Vec2>>& sprites) {
  static int made = 0;
  folder = std::filesystem::temp_directory_path() / fmt::format("orvell-test-atlas-{}-{}", getpid(), ++made);
  std::filesystem::create_directories(folder / "atlas");
  SavePng(Image{4, 4, std::vector<std::uint32_t>(16, 0xffffffffU)}, folder / "atlas/page_0.png");
  std::ofstream index(folder / "atlas/index.txt");
  index << "page page_0.png 4 4\n";
  for (const auto& [name, size] : sprites) {
    index << fmt::format("sprite {} 0 0 0 4 4 {} {} {} {} 0 0 0 0\n", name, size.x, size.y, size.x / 2, size.y / 2);
  }
}

TestAtlas::~TestAtlas() { std::filesystem::remove_all(folder); }

}  // namespace orvell
