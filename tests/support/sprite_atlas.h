#pragma once

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/png_file.h"

namespace orvell {

/// A sprite for `WriteAtlas`: a rectangle of one colour (bytes R, G, B, A), at a pixel to the art unit.
struct PlainSprite {
  std::string name;
  Vec2 size{10, 10};  ///< Art units.
  std::uint32_t colour = 0xffffffff;
  std::array<float, 4> border{};
  std::optional<Vec2> pivot;  ///< In the middle when not given.
};

/// Writes an atlas of one page into `assetFolder` as the build does, so that content can name its sprites.
inline void WriteAtlas(const std::filesystem::path& assetFolder, const std::vector<PlainSprite>& sprites) {
  std::filesystem::create_directories(assetFolder / "atlas");
  Image page{1, 1};
  for (const PlainSprite& sprite : sprites) {
    page.width += static_cast<int>(sprite.size.x) + 1;
    page.height = std::max(page.height, static_cast<int>(sprite.size.y) + 2);
  }
  page.pixels.assign(static_cast<std::size_t>(page.width) * page.height, 0);
  std::string index = fmt::format("page page_0.png {} {}\n", page.width, page.height);
  int x = 1;
  for (const PlainSprite& sprite : sprites) {
    for (int row = 0; row < sprite.size.y; ++row) {
      for (int column = 0; column < sprite.size.x; ++column) page.At(x + column, 1 + row) = sprite.colour;
    }
    const Vec2 pivot = sprite.pivot.value_or(sprite.size * 0.5F);
    index += fmt::format("sprite {} 0 {} 1 {} {} {} {} {} {} {} {} {} {}\n", sprite.name, x, sprite.size.x,
                         sprite.size.y, sprite.size.x, sprite.size.y, pivot.x, pivot.y, sprite.border[0],
                         sprite.border[1], sprite.border[2], sprite.border[3]);
    x += static_cast<int>(sprite.size.x) + 1;
  }
  SavePng(page, assetFolder / "atlas/page_0.png");
  std::FILE* file = std::fopen((assetFolder / "atlas/index.txt").c_str(), "w");
  std::fputs(index.c_str(), file);
  std::fclose(file);
}

}  // namespace orvell
