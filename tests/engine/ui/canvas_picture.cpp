/*
 * Paints the current draw list into an image on the CPU, so a test can read or save the picture
 * without a graphics device. PaintDrawList takes the built batches in order, triangle by triangle,
 * and blends each covered pixel over what is already there, so later batches lie on top. Pixels
 * are kept as 32-bit words, and Unpack and Pack turn them into float colours and back. The draw
 * list must be built before it is painted.
 */
#include "tests/engine/ui/canvas_picture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/ui/text_base.h"

namespace orvell::ui {
namespace {

// Red is the lowest byte and alpha the highest, so 0xff0000ff is opaque red; Pack must keep the
// same order.
Color Unpack(std::uint32_t pixel) {
  return {static_cast<float>(pixel & 0xffU) / 255, static_cast<float>((pixel >> 8) & 0xffU) / 255,
          static_cast<float>((pixel >> 16) & 0xffU) / 255, static_cast<float>(pixel >> 24) / 255};
}

std::uint32_t Pack(Color c) {
  // The clamp keeps a channel above 1 from spilling into the next byte, and rounding lets an
  // unpacked byte pack back to itself.
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255)); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Color Sample(const Image& texture, Vec2 uv) {
  // Bilinear, as a graphics device samples.
  const float x = uv.x * texture.width - 0.5F;
  // Texel centres lie at halves: with a height of 4, a v of 0.5 gives y = 1.5, an even mix of rows
  // 1 and 2.
  const float y = uv.y * texture.height - 0.5F;
  // A plain cast would turn -0.5 into 0 and make fx negative; floor gives -1, and fx stays between
  // 0 and 1.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0;
  const float fy = y - y0;
  const auto at = [&texture](int px, int py) {
    return Unpack(texture.At(std::clamp(px, 0, texture.width - 1), std::clamp(py, 0, texture.height - 1)));
  };
  const auto mix = [](Color a, Color b, float t) {
    return Color{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
  };
  return mix(mix(at(x0, y0), at(x0 + 1, y0), fx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

void Blend(std::uint32_t& pixel, Color source) {
  const Color under = Unpack(pixel);
  const float a = source.a;
  pixel = Pack({source.r * a + under.r * (1 - a), source.g * a + under.g * (1 - a), source.b * a + under.b * (1 - a),
                a + under.a * (1 - a)});
}

}  // namespace

orvell::Image PaintDrawList(float pixelsPerUnit, Color background) {
  const DrawList& list = DrawList::Current();
  const Vec2 size = DrawList::kCanvasSize * pixelsPerUnit;
  Image out{static_cast<int>(size.x), static_cast<int>(size.y)};
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, Pack(background));
  for (const DrawBatch& batch : list.Batches()) {
    const Image* texture = batch.texture != 0 ? &Textures::Current().Pixels(batch.texture) : nullptr;
    Bounds clip{{0, 0}, size};
    // The batch's clip can only narrow the canvas, which keeps the pixel loops from starting left
    // of or above the image.
    if (batch.clip) clip = {glm::max(clip.min, batch.clip->min * pixelsPerUnit), glm::min(clip.max, batch.clip->max * pixelsPerUnit)};
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const DrawVertex* v[3];
      for (int k = 0; k < 3; ++k) v[k] = &list.Vertices()[list.Indices()[i + k]];
      const Vec2 a = v[0]->position * pixelsPerUnit;
      const Vec2 b = v[1]->position * pixelsPerUnit;
      const Vec2 c = v[2]->position * pixelsPerUnit;
      // Twice the signed area. The weights below are divided by it, so triangles wound either way
      // come out positive inside, and one with almost no area is skipped before the division.
      const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (std::abs(area) < 1e-6F) continue;
      const Vec2 low = glm::max(glm::min(glm::min(a, b), c), clip.min);
      const Vec2 high = glm::min(glm::max(glm::max(a, b), c), clip.max);
      for (int y = static_cast<int>(low.y); y < static_cast<int>(std::ceil(high.y)); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(std::ceil(high.x)); ++x) {
          const Vec2 p{x + 0.5F, y + 0.5F};
          // Each weight is the share of the triangle opposite its corner. For a = (0, 0), b = (4,
          // 0), c = (0, 4) and p = (0.5, 0.5), the area is 16 and the weights are 0.75, 0.125 and
          // 0.125.
          const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
          const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
          const float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          const Vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
          Color colour = v[0]->color;
          if (texture != nullptr) colour = colour * Sample(*texture, uv);
          Blend(out.At(x, y), colour);
        }
      }
    }
  }
  return out;
}

void SavePng(const orvell::Image& image, const std::filesystem::path& file) {
  // The surface borrows the image's pixels without copying them, so the image must outlive it, and
  // freeing the surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr || IMG_SavePNG(surface, file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
  SDL_FreeSurface(surface);
}

Color PixelAt(const orvell::Image& image, int x, int y) { return Unpack(image.At(x, y)); }

orvell::Image RoundedBox(int size, float radius, Color face, Color shade, float lip) {
  constexpr float kScale = 2;  // Pixels an art unit.
  const int pixels = static_cast<int>(size * kScale);
  Image out{pixels, pixels};
  out.pixels.resize(static_cast<std::size_t>(pixels) * pixels);
  const float half = size / 2.0F - 2;  // The outline's middle, 2 units in.
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const Vec2 p = (Vec2(x, y) + 0.5F) / kScale - Vec2(size / 2.0F);
      const Vec2 q = glm::max(glm::abs(p) - Vec2(half - radius), Vec2(0));
      // Signed distance to the outline's middle, negative inside. With size 64 and radius 10, half
      // is 30: p = (32, 0) gives 12 + 0 - 10 = 2, the outline's outer edge, and the centre gives 0
      // - 20 - 10 = -30.
      const float distance = Length(q) + std::min(std::max(std::abs(p.x), std::abs(p.y)) - (half - radius), 0.0F) - radius;
      // Falls from 1 at a distance of 1.75 to 0 at 2.25, a soft edge one pixel wide.
      const float coverage = std::clamp(0.5F - (distance - 2) * kScale, 0.0F, 1.0F);
      const float ink = std::clamp(0.5F - (std::abs(distance) - 2) * kScale, 0.0F, 1.0F);
      const Color fill = p.y > half - lip ? shade : face;
      const Color mixed{Lerp(fill.r, TextBase::kInk.r, ink), Lerp(fill.g, TextBase::kInk.g, ink),
                        Lerp(fill.b, TextBase::kInk.b, ink), coverage};
      out.At(x, y) = Pack(mixed);
    }
  }
  return out;
}

}  // namespace orvell::ui
