/*
 * Checks a page's file against the expected size on construction, then decodes it on the first
 * call for pixels and keeps the result. The size is compared again then, as the file may have
 * changed since, so that the image returned always measures `width` by `height`.
 */
#include "engine/render/atlas_page.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/png_file.h"

namespace orvell {
namespace {

/// A PNG begins with its signature and then its header chunk, which gives the width and the height, big-endian.
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// After the 8 bytes of signature come the chunk's length and type, 4 each; the width lies at 16
// and the height at 20, so 24 bytes are enough.
constexpr std::size_t kSizeAt = 16;

std::uint32_t BigEndian(const unsigned char* bytes) {
  // Bytes 0, 0, 2, 0 give 512.
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

}  // namespace

AtlasPage::AtlasPage(std::filesystem::path file, int width, int height)
    : file(std::move(file)), width(width), height(height) {
  std::array<unsigned char, kSizeAt + 8> header{};
  std::ifstream in(this->file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
      !std::equal(kSignature.begin(), kSignature.end(), header.begin())) {
    throw std::runtime_error(fmt::format("cannot read {}: it is no PNG", this->file.string()));
  }
  if (BigEndian(&header[kSizeAt]) != static_cast<std::uint32_t>(width) ||
      BigEndian(&header[kSizeAt + 4]) != static_cast<std::uint32_t>(height)) {
    throw std::invalid_argument("the page's size is not as given");
  }
}

const Image& AtlasPage::Pixels() const {
  // Read errors are caught inside: an exception leaving `call_once` would leave the flag unset,
  // and the next call would read again.
  std::call_once(read, [this] {
    try {
      image = LoadPng(file);
      if (image.width == width && image.height == height) return;
      Log::Error(fmt::format("{} is no longer {}x{} pixels", file.string(), width, height));
    } catch (const std::runtime_error& error) {
      Log::Error(error.what());
    }
    image = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)};
  });
  return image;
}

}  // namespace orvell
