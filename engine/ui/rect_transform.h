#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace orvell::ui {

/// Where a canvas element lies within its parent's rectangle. Its units are canvas units with y running up, as for
/// every scene object; anchors and the pivot are shares of the parent's rectangle and of its own, from the bottom
/// left (0, 0) to the top right (1, 1). The object's local position stays the pivot's place relative to its
/// parent's pivot, so world positions, re-parenting that keeps the place and moving tweens work as for any object;
/// a move made that way becomes the new anchored position.
class RectTransform final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The nearest one, on the object or above it.
  static RectTransform* Of(const SceneObject& object) { return object.GetInParents<RectTransform>(); }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchors(Vec2 point) { SetAnchors(point, point); }
  void SetPivot(Vec2 value);

  /// The pivot's place relative to the anchors' point that the pivot picks out.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  /// How much larger than the anchors' rectangle it is.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  Vec2 Size() const;
  /// Keeps the anchors, changing the size delta.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  /// In its own local units, around the pivot.
  Bounds LocalRect() const;

  /// The corners as the screen sees them, in canvas units from the top left with y running down: top left, top
  /// right, bottom right, bottom left.
  std::array<Vec2, 4> CanvasCorners() const;
  /// The upright rectangle around those corners.
  Bounds CanvasBounds() const;
  /// A point of the screen in its own local units, y running up.
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;
  bool ContainsCanvasPoint(Vec2 canvasPoint) const { return Contains(LocalRect(), CanvasToLocal(canvasPoint)); }

  /// Brings its local position up to date with its parent's rectangle, taking a move by anyone else as a new
  /// anchored position. Setters do this at once for the object and all below it; the canvas does it every frame.
  void Sync();
  /// `Sync` on the object's rectangles and all below it, laying out grids on the way.
  static void SyncTree(SceneObject& object);

 private:
  static bool Contains(const Bounds& rect, Vec2 point) { return rect.Contains(point); }
  Bounds ParentRect() const;
  /// The same as `Size`, `LocalRect` and `Sync`, given the parent's local rectangle.
  Vec2 SizeIn(const Bounds& parent) const;
  Bounds LocalRectIn(const Bounds& parent) const;
  void SyncIn(const Bounds& parent);
  static void SyncTreeIn(SceneObject& object, const Bounds& parent);
  void SyncBelow();

  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};
  std::optional<Vec2> placed;  ///< The local position that it last set; another means someone moved it.
};

/// From the y-up space that canvas elements live in to the draw list's, y running down from the top left.
inline Affine CanvasFromScene() { return {{1, 0}, {0, -1}, {0, DrawList::kCanvasSize.y}}; }

}  // namespace orvell::ui
