#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvell::atlas {

/// Runs the SVG rasteriser on many files at once, a few processes at a time.
class RasteriserPool {
 public:
  RasteriserPool(std::string program, int jobs) : program(std::move(program)), jobs(jobs) {}

  /// Draws `svg` into `png` once `Finish` has run.
  void Add(std::filesystem::path svg, std::filesystem::path png);
  /// Waits for all. Throws `std::runtime_error` naming every file that failed.
  void Finish();

 private:
  std::string program;
  int jobs;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> queue;
};

}  // namespace orvell::atlas
