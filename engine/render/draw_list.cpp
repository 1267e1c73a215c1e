#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/engine_local.h"
#include "engine/render/sprite.h"

namespace orvell {

DrawList& DrawList::Current() { return EngineLocal<DrawList>(); }

void DrawList::AddQuad(const DrawKey& key, TextureId texture, const std::array<Vec2, 4>& corners, const Bounds& uv,
                       Color color) {
  AddMappedQuad(key, texture, corners, {uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)}, color);
}

void DrawList::AddMappedQuad(const DrawKey& key, TextureId texture, const std::array<Vec2, 4>& corners,
                             const std::array<Vec2, 4>& uvs, Color color) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
  const auto firstIndex = static_cast<std::uint32_t>(indices.size());
  for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) indices.push_back(first + corner);
  items.push_back({key, static_cast<std::uint32_t>(items.size()), texture, clipStack.empty() ? -1 : clipStack.back(),
                   firstIndex, 6});
}

void DrawList::AddSprite(const DrawKey& key, const Sprite& sprite, const Affine& toCanvas, Color color, bool flipX,
                         bool flipY) {
  const Vec2 topLeft = -sprite.pivot;
  const Vec2 bottomRight = sprite.size - sprite.pivot;
  Bounds uv = sprite.uv;
  if (flipX) std::swap(uv.min.x, uv.max.x);
  if (flipY) std::swap(uv.min.y, uv.max.y);
  // Mirroring swaps the picture within its box; the box is mirrored about the pivot.
  const float left = flipX ? -bottomRight.x : topLeft.x;
  const float right = flipX ? -topLeft.x : bottomRight.x;
  const float top = flipY ? -bottomRight.y : topLeft.y;
  const float bottom = flipY ? -topLeft.y : bottomRight.y;
  AddQuad(key, sprite.texture,
          {toCanvas.Point({left, top}), toCanvas.Point({right, top}), toCanvas.Point({right, bottom}),
           toCanvas.Point({left, bottom})},
          uv, color);
}

void DrawList::AddSliced(const DrawKey& key, const Sprite& sprite, const Bounds& rect, const Affine& toCanvas,
                         Color color) {
  // The borders shrink together when the rectangle is smaller than they are.
  const Vec2 size = rect.Size();
  const float shrinkX = std::min(1.0F, size.x / std::max(sprite.border[0] + sprite.border[2], 1e-6F));
  const float shrinkY = std::min(1.0F, size.y / std::max(sprite.border[1] + sprite.border[3], 1e-6F));
  const std::array<float, 4> xs{rect.min.x, rect.min.x + sprite.border[0] * shrinkX,
                                rect.max.x - sprite.border[2] * shrinkX, rect.max.x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + sprite.border[1] * shrinkY,
                                rect.max.y - sprite.border[3] * shrinkY, rect.max.y};
  const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;
  const std::array<float, 4> us{sprite.uv.min.x, sprite.uv.min.x + sprite.border[0] * uvPerUnit.x,
                                sprite.uv.max.x - sprite.border[2] * uvPerUnit.x, sprite.uv.max.x};
  const std::array<float, 4> vs{sprite.uv.min.y, sprite.uv.min.y + sprite.border[1] * uvPerUnit.y,
                                sprite.uv.max.y - sprite.border[3] * uvPerUnit.y, sprite.uv.max.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      AddQuad(key, sprite.texture,
              {toCanvas.Point({xs[column], ys[row]}), toCanvas.Point({xs[column + 1], ys[row]}),
               toCanvas.Point({xs[column + 1], ys[row + 1]}), toCanvas.Point({xs[column], ys[row + 1]})},
              {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
    }
  }
}

void DrawList::PushClip(const Bounds& rect) {
  Bounds clip = rect;
  if (!clipStack.empty()) {
    const Bounds& outer = clips[clipStack.back()];
    clip.min = glm::max(clip.min, outer.min);
    clip.max = glm::max(clip.min, glm::min(clip.max, outer.max));
  }
  clipStack.push_back(static_cast<std::int32_t>(clips.size()));
  clips.push_back(clip);
}

void DrawList::PopClip() { clipStack.pop_back(); }

void DrawList::Build() {
  // Ties go by the order of submission; a stable sort would take a buffer every frame.
  std::ranges::sort(
      items, [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
  batches.clear();
  builtVertices.clear();
  builtIndices.clear();
  for (const Item& item : items) {
    const std::optional<Bounds> clip = item.clip >= 0 ? std::optional(clips[item.clip]) : std::nullopt;
    const auto sameClip = [&clip](const DrawBatch& batch) {
      return batch.clip.has_value() == clip.has_value() &&
             (!clip || (batch.clip->min == clip->min && batch.clip->max == clip->max));
    };
    if (batches.empty() || batches.back().texture != item.texture || !sameClip(batches.back())) {
      batches.push_back({item.texture, clip, static_cast<std::uint32_t>(builtIndices.size()), 0});
    }
    const auto base = static_cast<std::uint32_t>(builtVertices.size());
    std::uint32_t lowest = UINT32_MAX;
    std::uint32_t highest = 0;
    for (std::uint32_t i = 0; i < item.indexCount; ++i) {
      lowest = std::min(lowest, indices[item.firstIndex + i]);
      highest = std::max(highest, indices[item.firstIndex + i]);
    }
    builtVertices.insert(builtVertices.end(), vertices.begin() + lowest, vertices.begin() + highest + 1);
    for (std::uint32_t i = 0; i < item.indexCount; ++i)
      builtIndices.push_back(base + indices[item.firstIndex + i] - lowest);
    batches.back().indexCount += item.indexCount;
  }
}

void DrawList::Clear() {
  items.clear();
  vertices.clear();
  indices.clear();
  clips.clear();
  clipStack.clear();
}

}  // namespace orvell
