#include "engine/platform/batch_rasteriser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace orvell {
namespace {

/// The side of the cells that large triangles are cut into for SDL's software triangles, in pixels.
constexpr float kCellPixels = 128;
/// Corners are placed on a grid of this many steps a pixel. Two drawings that meet along an edge, such as the tiles of
/// the ground, reach it by sums of their own that may differ in the last bits; on an edge through pixel centres that
/// left a line of pixels that neither covered. On the grid both reach the same point.
constexpr float kStepsPerPixel = 256;

Vec2 OnGrid(Vec2 pixels) { return glm::round(pixels * kStepsPerPixel) / kStepsPerPixel; }

/// Whether SDL's software triangles would overflow on this one: its sums grow with its area in pixels times the
/// span of its texture in texels. A stretched triangle, which spans few texels (a panel's middle), is drawn whole
/// however large, as SDL draws the pieces of one from the wrong texels.
bool Overflows(const std::array<DrawVertex, 3>& triangle, Vec2 textureSize) {
  constexpr float kLargest = 1 << 22;
  constexpr float kStretchedTexels = 64;
  const Vec2 ab = triangle[1].position - triangle[0].position;
  const Vec2 ac = triangle[2].position - triangle[0].position;
  const Vec2 lowest = glm::min(glm::min(triangle[0].uv, triangle[1].uv), triangle[2].uv);
  const Vec2 highest = glm::max(glm::max(triangle[0].uv, triangle[1].uv), triangle[2].uv);
  const Vec2 texels = (highest - lowest) * textureSize;
  const float span = std::max(texels.x, texels.y);
  return span > kStretchedTexels && std::abs(ab.x * ac.y - ab.y * ac.x) * span > kLargest;
}

/// Whether the texture runs across the triangle turned by a quarter or three: u along y and v along x.
bool QuarterTurned(const std::array<DrawVertex, 3>& triangle) {
  const Vec2 ab = triangle[1].position - triangle[0].position;
  const Vec2 ac = triangle[2].position - triangle[0].position;
  const Vec2 uvB = triangle[1].uv - triangle[0].uv;
  const Vec2 uvC = triangle[2].uv - triangle[0].uv;
  const float area = ab.x * ac.y - ab.y * ac.x;
  if (area == 0) return false;
  const Vec2 alongX = (uvB * ac.y - uvC * ab.y) / area;
  const Vec2 alongY = (uvC * ab.x - uvB * ac.x) / area;
  const float scale = std::abs(alongX.y) + std::abs(alongY.x);
  return scale > 0 && std::abs(alongX.x) + std::abs(alongY.y) < 1e-4F * scale;
}

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); }

/// The whole pixels that `bounds` touches.
SDL_Rect PixelsOf(const Bounds& bounds) {
  const int left = static_cast<int>(std::floor(bounds.min.x));
  const int top = static_cast<int>(std::floor(bounds.min.y));
  return {left, top, std::max(0, static_cast<int>(std::ceil(bounds.max.x)) - left),
          std::max(0, static_cast<int>(std::ceil(bounds.max.y)) - top)};
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {glm::mix(from.position, to.position, share),
          glm::mix(from.uv, to.uv, share),
          {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
           mix(from.color.a, to.color.a)}};
}

Vec2 TextureSize(SDL_Texture* texture) {
  int width = 1;
  int height = 1;
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return {width, height};
}

SDL_Vertex ToSdl(const DrawVertex& vertex) {
  return {{vertex.position.x, vertex.position.y},
          {Channel(vertex.color.r), Channel(vertex.color.g), Channel(vertex.color.b), Channel(vertex.color.a)},
          {vertex.uv.x, vertex.uv.y}};
}

}  // namespace

BatchRasteriser::~BatchRasteriser() { Forget(); }

void BatchRasteriser::Forget() {
  for (Uploaded& slot : uploaded) {
    if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
  }
  uploaded.clear();
}

SDL_Texture* BatchRasteriser::TextureOf(const Textures& textures, std::uint32_t id) {
  if (id == 0) return nullptr;
  if (uploaded.size() < id) uploaded.resize(id);
  Uploaded& slot = uploaded[id - 1];
  const std::uint64_t version = textures.Version(id);
  if (slot.texture != nullptr && slot.version == version) return slot.texture;
  const Image& image = textures.Pixels(id);
  if (slot.texture == nullptr || slot.width != image.width || slot.height != image.height) {
    if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
    slot.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (slot.texture == nullptr) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    slot.width = image.width;
    slot.height = image.height;
  }
  SDL_UpdateTexture(slot.texture, nullptr, image.pixels.data(), image.width * 4);
  slot.version = version;
  ++uploads;
  return slot.texture;
}

void BatchRasteriser::Draw(const DrawList& list, const Textures& textures, const Letterbox& letterbox) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const std::vector<DrawVertex>& from = list.Vertices();
  placed.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    placed[i] = {OnGrid(letterbox.ToPixels(from[i].position)), from[i].uv, from[i].color};
  }
  if (!software) {
    vertices.resize(placed.size());
    std::ranges::transform(placed, vertices.begin(), ToSdl);
  }
  // What lies outside the canvas stays in the bars.
  const Bounds canvas = letterbox.Canvas();
  const std::vector<std::uint32_t>& indices = list.Indices();
  for (const DrawBatch& batch : list.Batches()) {
    Bounds clip = canvas;
    if (batch.clip) {
      clip.min = glm::max(clip.min, letterbox.ToPixels(batch.clip->min));
      clip.max = glm::max(clip.min, glm::min(clip.max, letterbox.ToPixels(batch.clip->max)));
    }
    const SDL_Rect rect = PixelsOf(clip);
    SDL_RenderSetClipRect(renderer, &rect);
    SDL_Texture* texture = TextureOf(textures, batch.texture);
    const std::span<const std::uint32_t> batchIndices(indices.data() + batch.firstIndex, batch.indexCount);
    if (software) {
      // SDL's software triangles take their texture from the wrong place, or from outside it, once a triangle is
      // large and its texture too (the sums overflow), and leave gaps along edges that two of them share at
      // fractions of a pixel: each is clipped first, a large one cut into small pieces, their corners on whole
      // pixels.
      ClipTriangles(batchIndices,
                    {{static_cast<float>(rect.x), static_cast<float>(rect.y)},
                     {static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h)}},
                    TextureSize(texture));
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    } else {
      // SDL takes indices as ints; ours are far below the largest.
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                         reinterpret_cast<const int*>(batchIndices.data()), static_cast<int>(batchIndices.size()));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void BatchRasteriser::ClipTriangles(std::span<const std::uint32_t> indices, const Bounds& clip, Vec2 textureSize) {
  vertices.clear();
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const std::array corners{placed[indices[first]], placed[indices[first + 1]], placed[indices[first + 2]]};
    Bounds reach{glm::min(glm::min(corners[0].position, corners[1].position), corners[2].position),
                 glm::max(glm::max(corners[0].position, corners[1].position), corners[2].position)};
    const bool whole = !Overflows(corners, textureSize);
    reach.min = glm::max(reach.min, clip.min);
    reach.max = glm::min(reach.max, clip.max);
    if (reach.min.x >= reach.max.x || reach.min.y >= reach.max.y) continue;
    if (whole) {
      AddCut(corners, clip);
      continue;
    }
    // The cells of a grid over the target, which a triangle is cut into.
    const glm::ivec2 from = glm::floor(reach.min / kCellPixels);
    const glm::ivec2 to = glm::ceil(reach.max / kCellPixels);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const Vec2 corner = Vec2(x, y) * kCellPixels;
        const Bounds cell{glm::max(corner, clip.min), glm::min(corner + kCellPixels, clip.max)};
        AddCut(corners, cell);
      }
    }
  }
}

void BatchRasteriser::AddCut(const std::array<DrawVertex, 3>& triangle, const Bounds& cell) {
  const Vec2 a = triangle[0].position;
  const Vec2 ab = triangle[1].position - a;
  const Vec2 ac = triangle[2].position - a;
  const float area = ab.x * ac.y - ab.y * ac.x;
  if (area == 0) return;
  // Each of the four sides of the cell keeps what lies on its inner side of a polygon, which starts as the triangle.
  std::vector<DrawVertex>& polygon = clipping[0];
  std::vector<DrawVertex>& kept = clipping[1];
  polygon.assign(triangle.begin(), triangle.end());
  for (int side = 0; side < 4 && !polygon.empty(); ++side) {
    const int axis = side % 2;
    const float edge = side < 2 ? cell.min[axis] : cell.max[axis];
    const float sign = side < 2 ? 1.0F : -1.0F;
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const DrawVertex& from = polygon[i];
      const DrawVertex& to = polygon[(i + 1) % polygon.size()];
      const float fromInside = (from.position[axis] - edge) * sign;
      const float toInside = (to.position[axis] - edge) * sign;
      if (fromInside >= 0) kept.push_back(from);
      if ((fromInside >= 0) != (toInside >= 0)) {
        kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
      }
    }
    polygon.swap(kept);
  }
  // A corner cut on a whole pixel takes its texture from where the whole triangle has it there, so that every
  // piece keeps the triangle's one mapping however small it is: a sliver's own would reach far across the atlas.
  // Half a pixel beyond the triangle stays within its part of the texture, as SDL draws nothing that leaves it.
  const Vec2 lowest = glm::min(glm::min(triangle[0].uv, triangle[1].uv), triangle[2].uv);
  const Vec2 highest = glm::max(glm::max(triangle[0].uv, triangle[1].uv), triangle[2].uv);
  const auto snapped = [&](const DrawVertex& vertex) {
    DrawVertex on = vertex;
    // A corner cut along a cell's side is found by a sum of its own, as its triangle's were.
    on.position = glm::round(OnGrid(vertex.position));
    // A corner of the triangle itself keeps its own texel, so that a small picture moves whole onto the pixels: found
    // anew, it squeezed the picture by a fraction of a texel, and a glyph lost a column of its strokes.
    if (std::ranges::any_of(triangle, [&](const DrawVertex& corner) { return corner.position == vertex.position; })) {
      return ToSdl(on);
    }
    const Vec2 ap = on.position - a;
    const float v = (ap.x * ac.y - ap.y * ac.x) / area;
    const float w = (ab.x * ap.y - ab.y * ap.x) / area;
    on.uv = glm::clamp(triangle[0].uv + (triangle[1].uv - triangle[0].uv) * v + (triangle[2].uv - triangle[0].uv) * w,
                       lowest, highest);
    return ToSdl(on);
  };
  const auto add = [&](const SDL_Vertex& first, const SDL_Vertex& second, const SDL_Vertex& third) {
    // SDL's software triangles fail on one that covers no area.
    const float covered = (second.position.x - first.position.x) * (third.position.y - first.position.y) -
                          (second.position.y - first.position.y) * (third.position.x - first.position.x);
    if (covered != 0) vertices.insert(vertices.end(), {first, second, third});
  };
  if (polygon.size() < 3) return;
  if (!QuarterTurned(triangle)) {
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
      add(snapped(polygon[0]), snapped(polygon[i]), snapped(polygon[i + 1]));
    }
    return;
  }
  // SDL's software triangles draw a pair that makes a rectangle square on the pixels from the wrong texels when the
  // texture runs across it turned by a quarter: the lucky wheel's side wedges lost squares of their picture. Fanned
  // out from the middle, no two pieces make such a rectangle.
  DrawVertex middle = polygon[0];
  middle.position = Vec2(0);
  for (const DrawVertex& corner : polygon) middle.position += corner.position / static_cast<float>(polygon.size());
  const SDL_Vertex centre = snapped(middle);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    add(centre, snapped(polygon[i]), snapped(polygon[(i + 1) % polygon.size()]));
  }
}

Image BatchRasteriser::Read() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
    throw std::runtime_error(fmt::format("cannot read the frame back: {}", SDL_GetError()));
  }
  return image;
}

}  // namespace orvell
