#pragma once

#include <filesystem>
#include <mutex>

#include "engine/render/image.h"

namespace orvell {

/// One page of the atlases, its pixels read from its file only when something first draws them: building frames
/// needs no more than the sprites' places, so that a game without a window never holds the pictures.
class AtlasPage {
 public:
  /// Reads no more than the file's header. Throws `std::runtime_error` when that is not a PNG's, and
  /// `std::invalid_argument` when its size is not the one given.
  AtlasPage(std::filesystem::path file, int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  /// Safe from several threads. A file that can no longer be read is logged, and shows as a clear page.
  const Image& Pixels() const;

 private:
  std::filesystem::path file;
  int width;
  int height;
  mutable std::once_flag read;
  mutable Image image;
};

}  // namespace orvell
