#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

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
  const std::size_t first = vertices.size();
  vertices.resize(first + 4);
  Bounds area{corners[0], corners[0]};
  for (std::size_t i = 0; i < 4; ++i) {
    vertices[first + i] = {corners[i], uvs[i], color};
    area.min = glm::min(area.min, corners[i]);
    area.max = glm::max(area.max, corners[i]);
  }
  const auto sequence = static_cast<std::uint32_t>(items.size());
  items.push_back({SortKeyOf(key, sequence), texture, clipStack.empty() ? -1 : clipStack.back(), area});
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
  SortItems();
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

DrawList::SortKey DrawList::SortKeyOf(const DrawKey& key, std::uint32_t sequence) {
  // Signed orders shifted to run from zero, so that the two words compare as the keys do, ties by submission.
  const auto unsigned32 = [](std::int32_t value) { return static_cast<std::uint32_t>(value) ^ 0x80000000U; };
  return {std::uint64_t{static_cast<std::uint8_t>(key.space)} << 56 | std::uint64_t{key.layer} << 48 |
              std::uint64_t{unsigned32(key.order)} << 16 | std::uint64_t{key.innerLayer} << 8,
          std::uint64_t{unsigned32(key.innerOrder)} << 32 | sequence};
}

void DrawList::SortItems() {
  // A radix sort of the keys alone, by their bytes from the lowest, passing over the bytes that all items share: a
  // frame's thousands of drawings differ in a few bytes of their orders and sequences, and each pass is stable. The
  // items then follow their keys' sequences.
  keys.resize(items.size());
  sortingKeys.resize(items.size());
  std::array<std::array<std::uint32_t, 256>, 16> counts{};
  const auto digit = [](const SortKey& key, int byte) {
    return static_cast<std::uint8_t>((byte < 8 ? key.low : key.high) >> (byte % 8 * 8));
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    keys[i] = items[i].key;
    for (int byte = 0; byte < 16; ++byte) ++counts[byte][digit(keys[i], byte)];
  }
  for (int byte = 0; byte < 16 && !items.empty(); ++byte) {
    std::array<std::uint32_t, 256>& starts = counts[byte];
    if (starts[digit(keys.front(), byte)] == items.size()) continue;
    std::uint32_t start = 0;
    for (std::uint32_t& count : starts) start += std::exchange(count, start);
    for (const SortKey& key : keys) sortingKeys[starts[digit(key, byte)]++] = key;
    std::swap(keys, sortingKeys);
  }
  sorting.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) sorting[i] = items[keys[i].low & 0xffffffffU];
  std::swap(items, sorting);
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
  builtVertices.resize(vertices.size());
  builtIndices.resize(items.size() * 6);
  std::size_t vertex = 0;
  std::size_t index = 0;
  for (std::size_t b = 0; b < batches.size(); ++b) {
    DrawBatch& batch = batches[b];
    batch.firstIndex = static_cast<std::uint32_t>(index);
    for (std::uint32_t i = batchFirst[b]; i != kNone; i = nextInBatch[i]) {
      const std::size_t from = static_cast<std::size_t>(items[i].key.low & 0xffffffffU) * 4;
      const auto base = static_cast<std::uint32_t>(vertex);
      std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  builtVertices.begin() + static_cast<std::ptrdiff_t>(vertex));
      vertex += 4;
      for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) builtIndices[index++] = base + corner;
    }
    batch.indexCount = static_cast<std::uint32_t>(index) - batch.firstIndex;
  }
}

void DrawList::Clear() {
  items.clear();
  vertices.clear();
  clips.clear();
  clipStack.clear();
}

}  // namespace orvell
