#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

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
void WriteAtlas(const std::filesystem::path& assetFolder, const std::vector<PlainSprite>& sprites);

/// An asset folder whose atlas holds plain white sprites of the given names and sizes in art units, each with its
/// pivot in the middle, for test content to name. It is removed with the object.
class TestAtlas {
 public:
  explicit TestAtlas(const std::vector<std::pair<std::string, Vec2>>& sprites);
  TestAtlas(const TestAtlas&) = delete;
  TestAtlas& operator=(const TestAtlas&) = delete;
  ~TestAtlas();

  const std::filesystem::path& Folder() const { return folder; }

 private:
  std::filesystem::path folder;
};

}  // namespace orvell
