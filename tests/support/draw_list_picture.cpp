/*
 * Draws a draw list in software and writes images as PNG files without a compression library.
 * PictureOf takes the quadrilaterals in index order, so that later ones blend over earlier ones,
 * and fills each as two triangles before it draws the outline. SavePng builds the pixel rows and
 * their zlib stream in memory, then frames them into chunks with checksums. Both rely on pixels
 * that hold red in the lowest byte and alpha in the highest.
 */
#include "tests/support/draw_list_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>

namespace orvell {
namespace {

constexpr std::uint32_t kGround = 0xff5a4a3aU;  // A muted blue, as the grounds are.
constexpr Color kInk{0x22 / 255.0F, 0x1b / 255.0F, 0x33 / 255.0F, 1};

// Twice the signed area of the triangle a, b, p: its sign tells on which side of the line from a
// to b the point lies, and zero means on the line.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

void Blend(std::uint32_t& pixel, const Color& color) {
  const auto mix = [&](int shift, float channel) {
    const float below = static_cast<float>((pixel >> shift) & 0xff) / 255;
    // Channels and alpha must lie within 0 to 1, or the result spills into the next byte. White at
    // half alpha over black gives 127.5, which rounds to 128.
    return static_cast<std::uint32_t>(std::lround(Lerp(below, channel, color.a) * 255)) << shift;
  };
  pixel = 0xff000000U | mix(0, color.r) | mix(8, color.g) | mix(16, color.b);
}

void FillTriangle(Image& image, Vec2 a, Vec2 b, Vec2 c, const Color& color) {
  // Either winding is accepted: swapping two corners makes the area positive, so that inside means
  // not negative for all three edges.
  if (Cross(a, b, c) < 0) std::swap(b, c);
  // The box around the triangle is clamped to the image, so a shape partly or wholly outside
  // touches no pixel beyond it.
  const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int right = std::min(image.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int top = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int bottom = std::min(image.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
      if (Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0) Blend(image.At(x, y), color);
    }
  }
}

void Line(Image& image, Vec2 from, Vec2 to, const Color& color) {
  // One step more than the rounded length keeps the points less than a pixel apart and avoids
  // dividing by zero when both ends coincide. A length of 2.5 gives 4 steps of 0.625.
  const int steps = static_cast<int>(std::ceil(Distance(from, to))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 p = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    if (x >= 0 && y >= 0 && x < image.width && y < image.height) Blend(image.At(x, y), color);
  }
}

std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffU;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    // The subtraction makes a mask of all ones when the low bit is set and of zeros otherwise, so
    // the polynomial is applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

void Put32(std::string& out, std::uint32_t value) {
  // Highest byte first, as PNG and the zlib checksum want it: 258 becomes 0, 0, 1, 2.
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void Chunk(std::ofstream& file, const char* type, const std::string& data) {
  std::string body(type);
  body += data;
  std::string framed;
  // The length counts the data alone, while the checksum covers the type as well.
  Put32(framed, static_cast<std::uint32_t>(data.size()));
  framed += body;
  Put32(framed, Crc(body));
  file << framed;
}

}  // namespace

Image PictureOf(const DrawList& drawing) {
  Image image{static_cast<int>(DrawList::kCanvasSize.x), static_cast<int>(DrawList::kCanvasSize.y), {}};
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, kGround);
  const std::vector<DrawVertex>& corners = drawing.Vertices();
  const std::vector<std::uint32_t>& indices = drawing.Indices();
  // Six indices make a quadrilateral, in the pattern a, b, c, a, c, d. Comparing `i + 5` with the
  // size skips an incomplete tail and does not wrap round on an empty list.
  for (std::size_t i = 0; i + 5 < indices.size(); i += 6) {
    const DrawVertex& a = corners[indices[i]];
    // The first corner's colour fills the whole shape; the colours of the others are not used.
    FillTriangle(image, a.position, corners[indices[i + 1]].position, corners[indices[i + 2]].position, a.color);
    FillTriangle(image, a.position, corners[indices[i + 4]].position, corners[indices[i + 5]].position, a.color);
    const std::array quad{indices[i], indices[i + 1], indices[i + 2], indices[i + 5]};
    for (std::size_t side = 0; side < quad.size(); ++side) {
      Line(image, corners[quad[side]].position, corners[quad[(side + 1) % quad.size()]].position,
           kInk.WithAlpha(a.color.a));
    }
  }
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  std::string rows;
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);  // No filter.
    for (int x = 0; x < image.width; ++x) {
      for (const int shift : {0, 8, 16, 24}) rows.push_back(static_cast<char>((image.At(x, y) >> shift) & 0xff));
    }
  }
  // A zlib stream of stored blocks, at most 65535 bytes each.
  std::string deflated{"\x78\x01", 2};
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  // The Adler-32 checksum runs over the uncompressed rows, filter bytes included.
  for (const char byte : rows) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  // 150000 bytes make blocks of 65535, 65535 and 18930. An image without rows still gets one empty
  // block, since the stream needs a final one.
  for (std::size_t at = 0; at < rows.size() || at == 0; at += 65535) {
    const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(65535, rows.size() - at));
    deflated.push_back(at + length >= rows.size() ? 1 : 0);
    // A stored block gives its length and then the complement, both low byte first, unlike the
    // numbers that Put32 writes.
    for (const std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
      deflated.push_back(static_cast<char>(half & 0xff));
      deflated.push_back(static_cast<char>(half >> 8));
    }
    deflated.append(rows, at, length);
  }
  Put32(deflated, (b << 16) | a);

  std::string header;
  Put32(header, static_cast<std::uint32_t>(image.width));
  Put32(header, static_cast<std::uint32_t>(image.height));
  // The length is passed because the string would otherwise end at its first zero byte.
  header += std::string{"\x08\x06\x00\x00\x00", 5};  // Eight bits a channel, RGBA.
  std::ofstream out(file, std::ios::binary);
  out << std::string{"\x89PNG\r\n\x1a\n", 8};
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", deflated);
  Chunk(out, "IEND", "");
}

}  // namespace orvell
