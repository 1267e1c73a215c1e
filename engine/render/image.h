#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace orvell {

/// Pixels in memory, rows from the top, each pixel `0xAABBGGRR` (bytes R, G, B, A), alpha not premultiplied.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A rectangle of whole pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace orvell
