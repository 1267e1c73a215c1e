#include "engine/platform/batch_rasteriser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace orvell {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); }

/// The whole pixels that `bounds` touches.
SDL_Rect PixelsOf(const Bounds& bounds) {
  const int left = static_cast<int>(std::floor(bounds.min.x));
  const int top = static_cast<int>(std::floor(bounds.min.y));
  return {left, top, std::max(0, static_cast<int>(std::ceil(bounds.max.x)) - left),
          std::max(0, static_cast<int>(std::ceil(bounds.max.y)) - top)};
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

  // SDL's software triangles leave gaps along edges that two of them share at fractions of a pixel.
  SDL_RendererInfo info;
  const bool snap = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const std::vector<DrawVertex>& from = list.Vertices();
  vertices.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    const DrawVertex& vertex = from[i];
    const Vec2 pixel = snap ? glm::round(letterbox.ToPixels(vertex.position)) : letterbox.ToPixels(vertex.position);
    vertices[i] = {{pixel.x, pixel.y},
                   {Channel(vertex.color.r), Channel(vertex.color.g), Channel(vertex.color.b), Channel(vertex.color.a)},
                   {vertex.uv.x, vertex.uv.y}};
  }
  // What lies outside the canvas stays in the bars.
  const Bounds canvas = letterbox.Canvas();
  // SDL takes indices as ints; ours are far below the largest.
  const auto* indices = reinterpret_cast<const int*>(list.Indices().data());
  for (const DrawBatch& batch : list.Batches()) {
    Bounds clip = canvas;
    if (batch.clip) {
      clip.min = glm::max(clip.min, letterbox.ToPixels(batch.clip->min));
      clip.max = glm::max(clip.min, glm::min(clip.max, letterbox.ToPixels(batch.clip->max)));
    }
    const SDL_Rect rect = PixelsOf(clip);
    SDL_RenderSetClipRect(renderer, &rect);
    SDL_RenderGeometry(renderer, TextureOf(textures, batch.texture), vertices.data(), static_cast<int>(vertices.size()),
                       indices + batch.firstIndex, static_cast<int>(batch.indexCount));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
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
