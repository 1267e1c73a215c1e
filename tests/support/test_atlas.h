#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

namespace orvell {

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
