/*
 * Writes small sprite atlases for tests: one page image and a text index that tells where each
 * sprite lies on it. TestAtlas picks a folder of its own under the temporary directory, has
 * WriteAtlas fill it and deletes it when destroyed.
 */
#include "tests/support/test_atlas.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/png_file.h"

namespace orvell {

void WriteAtlas(const std::filesystem::path& assetFolder, const std::vector<PlainSprite>& sprites) {
  std::filesystem::create_directories(assetFolder / "atlas");
  // In a row, a transparent pixel apart.
  Image page{1, 1};
  // This pass only measures, and must add up the same widths as the drawing pass below. Sprites of
  // 10 by 10 and 20 by 5 need a page of 33 by 12, and start at x = 1 and x = 12.
  for (const PlainSprite& sprite : sprites) {
    page.width += static_cast<int>(sprite.size.x) + 1;
    page.height = std::max(page.height, static_cast<int>(sprite.size.y) + 2);
  }
  page.pixels.assign(static_cast<std::size_t>(page.width) * page.height, 0);
  std::ofstream index(assetFolder / "atlas/index.txt");
  index << fmt::format("page page_0.png {} {}\n", page.width, page.height);
  int x = 1;
  for (const PlainSprite& sprite : sprites) {
    for (int row = 0; row < sprite.size.y; ++row) {
      for (int column = 0; column < sprite.size.x; ++column) page.At(x + column, 1 + row) = sprite.colour;
    }
    const Vec2 pivot = sprite.pivot.value_or(sprite.size * 0.5F);
    index << fmt::format("sprite {} 0 {} 1 {} {} {} {} {} {} {} {} {} {}\n", sprite.name, x, sprite.size.x,
                         sprite.size.y, sprite.size.x, sprite.size.y, pivot.x, pivot.y, sprite.border[0],
                         sprite.border[1], sprite.border[2], sprite.border[3]);
    x += static_cast<int>(sprite.size.x) + 1;
  }
  SavePng(page, assetFolder / "atlas/page_0.png");
}

TestAtlas::TestAtlas(const std::vector<std::pair<std::string, Vec2>>& sprites) {
  static int made = 0;
  // The process id keeps test programs that run side by side apart, and the counter does so for
  // atlases within one program.
  folder = std::filesystem::temp_directory_path() / fmt::format("orvell-test-atlas-{}-{}", getpid(), ++made);
  std::vector<PlainSprite> plain;
  for (const auto& [name, size] : sprites) plain.push_back({name, size});
  WriteAtlas(folder, plain);
}

TestAtlas::~TestAtlas() { std::filesystem::remove_all(folder); }

}  // namespace orvell
