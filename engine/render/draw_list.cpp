#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/engine_local.h"
#include "engine/render/sprite.h"

namespace orvell {
namespace {

/// Items that a drawing may be moved back past to join a batch of its texture: the search stays short, and the
/// crowds that matter, such as orbs of a few pictures spread over the field, need few.
constexpr std::size_t kLookBack = 48;
constexpr std::uint32_t kNone = UINT32_MAX;

/// Canvas units that one unit of the mapped space covers, along its longer side.
float ScaleOf(const Affine& toCanvas) { return std::max(Length(toCanvas.x), Length(toCanvas.y)); }

}  // namespace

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
  Bounds area{corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    area.min = glm::min(area.min, corner);
    area.max = glm::max(area.max, corner);
  }
  items.push_back({key, static_cast<std::uint32_t>(items.size()), texture, clipStack.empty() ? -1 : clipStack.back(),
                   firstIndex, 6, area});
}

void DrawList::AddSprite(const DrawKey& key, const Sprite& shown, const Affine& toCanvas, Color color, bool flipX,
                         bool flipY) {
  const Sprite& sprite = shown.DrawnAt(ScaleOf(toCanvas) * pixelsPerUnit);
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

void DrawList::AddSliced(const DrawKey& key, const Sprite& shown, const Bounds& rect, const Affine& toCanvas,
                         Color color) {
  const Sprite& sprite = shown.DrawnAt(ScaleOf(toCanvas) * pixelsPerUnit);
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
  batchFirst.clear();
  batchLast.clear();
  batchOfItem.assign(items.size(), kNone);
  nextInBatch.assign(items.size(), kNone);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::uint32_t batch = BatchFor(i);
    const auto item = static_cast<std::uint32_t>(i);
    batchOfItem[i] = batch;
    if (batch == batches.size()) {
      const std::int32_t clip = items[i].clip;
      batches.push_back({items[i].texture, clip >= 0 ? std::optional(clips[clip]) : std::nullopt, 0, 0});
      batchFirst.push_back(item);
    } else {
      nextInBatch[batchLast[batch]] = item;
    }
    if (batch == batchLast.size()) {
      batchLast.push_back(item);
    } else {
      batchLast[batch] = item;
    }
  }
  Gather();
}

bool DrawList::SameClip(const DrawBatch& batch, std::int32_t clip) const {
  if (batch.clip.has_value() != (clip >= 0)) return false;
  return clip < 0 || (batch.clip->min == clips[clip].min && batch.clip->max == clips[clip].max);
}

std::uint32_t DrawList::BatchFor(std::size_t index) {
  const Item& item = items[index];
  const auto fresh = static_cast<std::uint32_t>(batches.size());
  // Back through the items before it: joining an earlier batch draws it before every item of the batches after.
  const std::size_t stop = index > kLookBack ? index - kLookBack : 0;
  for (std::size_t earlier = index; earlier-- > stop;) {
    const Item& other = items[earlier];
    const std::uint32_t batch = batchOfItem[earlier];
    if (other.texture == item.texture && SameClip(batches[batch], item.clip)) {
      // The later batches' items lie from the next batch's first on; those before this one are looked at too.
      const std::size_t later = batch + 1 == fresh ? earlier : batchFirst[batch + 1];
      if (later < stop) break;
      for (std::size_t passed = later; passed < earlier; ++passed) {
        if (batchOfItem[passed] > batch && items[passed].area.Overlaps(item.area)) return fresh;
      }
      return batch;
    }
    if (other.area.Overlaps(item.area)) break;
  }
  if (!batches.empty() && batches.back().texture == item.texture && SameClip(batches.back(), item.clip)) {
    return fresh - 1;
  }
  return fresh;
}

void DrawList::Gather() {
  builtVertices.clear();
  builtIndices.clear();
  for (std::size_t batch = 0; batch < batches.size(); ++batch) {
    batches[batch].firstIndex = static_cast<std::uint32_t>(builtIndices.size());
    for (std::uint32_t i = batchFirst[batch]; i != kNone; i = nextInBatch[i]) {
      const Item& item = items[i];
      const auto base = static_cast<std::uint32_t>(builtVertices.size());
      std::uint32_t lowest = UINT32_MAX;
      std::uint32_t highest = 0;
      for (std::uint32_t k = 0; k < item.indexCount; ++k) {
        lowest = std::min(lowest, indices[item.firstIndex + k]);
        highest = std::max(highest, indices[item.firstIndex + k]);
      }
      builtVertices.insert(builtVertices.end(), vertices.begin() + lowest, vertices.begin() + highest + 1);
      for (std::uint32_t k = 0; k < item.indexCount; ++k) {
        builtIndices.push_back(base + indices[item.firstIndex + k] - lowest);
      }
    }
    batches[batch].indexCount = static_cast<std::uint32_t>(builtIndices.size()) - batches[batch].firstIndex;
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
