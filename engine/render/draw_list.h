#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/textures.h"

namespace orvell {

struct Sprite;

/// Where a drawing falls among the others: the world first, then the canvas; within each, by sorting layer and
/// order; inside a sorting group, the group's layer and order come first and its members' own second; ties keep the
/// order of submission.
struct DrawKey {
  enum class Space : std::uint8_t { World, Canvas };

  Space space = Space::World;
  std::uint8_t layer = 0;
  std::int32_t order = 0;
  std::uint8_t innerLayer = 0;
  std::int32_t innerOrder = 0;

  auto operator<=>(const DrawKey&) const = default;  // NOLINT(modernize-use-nullptr): the defaulted order has no 0.
};

/// One corner of a triangle, in canvas units from the top left (y running down).
struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// A run of triangles that one call can draw: one texture and one clip.
struct DrawBatch {
  TextureId texture = 0;       ///< Zero draws plain colour.
  std::optional<Bounds> clip;  ///< In canvas units.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// What a frame draws, built by every drawable and then sorted into as few batches as the order allows. A drawing
/// joins an earlier batch of its texture when it covers none of the drawings that it then skips, so that the
/// picture is the same as when each is drawn in its turn.
class DrawList {
 public:
  static DrawList& Current();

  /// The canvas's size in canvas units, and how many pixels of the target one canvas unit covers, for glyphs and
  /// art to be rasterised sharp.
  static constexpr Vec2 kCanvasSize{540, 960};
  float PixelsPerCanvasUnit() const { return pixelsPerUnit; }
  void SetPixelsPerCanvasUnit(float value) { pixelsPerUnit = value; }

  /// A textured quadrilateral; corners run top left, top right, bottom right, bottom left, and `uv` maps onto them
  /// in the same way.
  void AddQuad(const DrawKey& key, TextureId texture, const std::array<Vec2, 4>& corners, const Bounds& uv,
               Color color);
  /// The same with a texture point for each corner, which also makes triangles: a last corner equal to the third.
  void AddMappedQuad(const DrawKey& key, TextureId texture, const std::array<Vec2, 4>& corners,
                     const std::array<Vec2, 4>& uvs, Color color);
  /// A sprite placed by `toCanvas`, which maps art units around the pivot (y running down) onto the canvas.
  void AddSprite(const DrawKey& key, const Sprite& sprite, const Affine& toCanvas, Color color, bool flipX = false,
                 bool flipY = false);
  /// A nine-sliced sprite stretched over `rect` (art units, in the space that `toCanvas` maps): its borders keep their
  /// size and its middle stretches.
  void AddSliced(const DrawKey& key, const Sprite& sprite, const Bounds& rect, const Affine& toCanvas, Color color);

  /// Drawings added until the matching `PopClip` show only inside `rect` (canvas units), and inside any outer clip.
  void PushClip(const Bounds& rect);
  void PopClip();

  /// Sorts what was added and joins it into batches. Call once, after everything has been added.
  void Build();
  const std::vector<DrawBatch>& Batches() const { return batches; }
  const std::vector<DrawVertex>& Vertices() const { return builtVertices; }
  const std::vector<std::uint32_t>& Indices() const { return builtIndices; }

  /// Forgets the frame; the memory stays for the next.
  void Clear();

 private:
  /// A `DrawKey` and the order of submission in two words that compare as they do; the low word's lower half is the
  /// sequence, which also gives where the item's four corners lie in `vertices`.
  struct SortKey {
    std::uint64_t high;
    std::uint64_t low;
  };
  struct Item {
    SortKey key;
    TextureId texture;
    std::int32_t clip;  ///< Index into `clips`, or -1.
    Bounds area;        ///< What its corners cover, in canvas units.
  };

  static SortKey SortKeyOf(const DrawKey& key, std::uint32_t sequence);
  void SortItems();

  /// The batch that the sorted item joins: an open one of its texture and clip that no item after it overlaps, or
  /// a new one.
  std::uint32_t BatchFor(std::size_t item);
  bool SameClip(const DrawBatch& batch, std::int32_t clip) const;
  /// Puts the sorted items' vertices and indices in the order of their batches.
  void Gather();

  std::vector<Item> items;
  /// The sort's buffers, kept for their room.
  std::vector<SortKey> keys;
  std::vector<SortKey> sortingKeys;
  std::vector<Item> sorting;
  /// While building: each sorted item's batch, and the next item of the same batch (or `kNone`).
  std::vector<std::uint32_t> batchOfItem;
  std::vector<std::uint32_t> nextInBatch;
  /// While building: each batch's first and last item.
  std::vector<std::uint32_t> batchFirst;
  std::vector<std::uint32_t> batchLast;
  std::vector<DrawVertex> vertices;  ///< Four for each item, in the order of submission.
  std::vector<Bounds> clips;
  std::vector<std::int32_t> clipStack;
  std::vector<DrawBatch> batches;
  std::vector<DrawVertex> builtVertices;
  std::vector<std::uint32_t> builtIndices;
  float pixelsPerUnit = 1;
};

}  // namespace orvell
