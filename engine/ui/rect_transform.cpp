/*
 * Places scene objects by anchors, pivot, offset and size relative to the parent's rectangle. The
 * anchored position is the source, and the object's local position is derived from it by `SyncIn`,
 * which also takes in moves made directly on the object. Setters that change the rectangle sync
 * the tree below too, because the children's places depend on it.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/ui/grid_layout.h"

namespace orvell::ui {

const Registered<RectTransform> kRectTransform;

void RectTransform::Describe(Fields& fields) {
  fields("anchorMin", anchorMin);
  fields("anchorMax", anchorMax);
  fields("pivot", pivot);
  fields("position", anchoredPosition);
  fields("size", sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Takes in a direct move of the object while the old anchors still hold; afterwards it would be
  // measured from the wrong reference point. `SetPivot` does the same.
  Sync();
  anchorMin = min;
  anchorMax = max;
  SyncBelow();
}

void RectTransform::SetPivot(Vec2 value) {
  Sync();
  pivot = value;
  SyncBelow();
}

Vec2 RectTransform::AnchoredPosition() {
  Sync();
  return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Without this first sync, a pending direct move would be taken in by the second one and
  // overwrite the new position. The children need no sync, as their parent's local rectangle does
  // not depend on its position.
  Sync();
  anchoredPosition = position;
  Sync();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  Sync();
  sizeDelta = value;
  SyncBelow();
}

Vec2 RectTransform::Size() const { return SizeIn(ParentRect()); }

// Anchors 0 to 1 in a parent 400 wide with a delta of -20 give 380; equal anchors give the delta
// alone.
Vec2 RectTransform::SizeIn(const Bounds& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin)); }

Bounds RectTransform::LocalRect() const { return LocalRectIn(ParentRect()); }

Bounds RectTransform::LocalRectIn(const Bounds& parent) const {
  const Vec2 size = SizeIn(parent);
  // The pivot is the local origin: width 200 with pivot 0.25 runs from -50 to 150.
  return {-pivot * size, (Vec2(1) - pivot) * size};
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
  const Bounds rect = LocalRect();
  const Affine toCanvas = CanvasFromScene() * Object().World();
  return {toCanvas.Point({rect.min.x, rect.max.y}), toCanvas.Point(rect.max), toCanvas.Point({rect.max.x, rect.min.y}),
          toCanvas.Point(rect.min)};
}

Bounds RectTransform::CanvasBounds() const {
  const auto corners = CanvasCorners();
  Bounds bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    bounds.min = glm::min(bounds.min, corner);
    bounds.max = glm::max(bounds.max, corner);
  }
  return bounds;
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
  return Object().World().InversePoint(CanvasFromScene().Point(canvasPoint));  // The flip is its own inverse.
}

Bounds RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  const RectTransform* rect = parent != nullptr ? parent->Get<RectTransform>() : nullptr;
  return rect != nullptr ? rect->LocalRect() : Bounds{};
}

void RectTransform::Sync() { SyncIn(ParentRect()); }

void RectTransform::SyncIn(const Bounds& parent) {
  const Vec2 low = parent.min + parent.Size() * anchorMin;
  const Vec2 high = parent.min + parent.Size() * anchorMax;
  const Vec2 reference = low + (high - low) * pivot;
  SceneObject& object = Object();
  // A local position other than the last one written means that something else moved the object,
  // so the offset follows it: with the reference at 200 and the offset -30 it was placed at 170,
  // and a move to 190 makes the offset -10. Before the first sync `placed` is empty and the offset
  // wins.
  if (placed && object.LocalPosition() != *placed) anchoredPosition = object.LocalPosition() - reference;
  const Vec2 wanted = reference + anchoredPosition;
  if (object.LocalPosition() != wanted) object.SetLocalPosition(wanted);
  placed = wanted;
}

void RectTransform::SyncBelow() {
  Sync();
  for (const auto& child : Object().Children()) SyncTree(*child);
}

void RectTransform::SyncTree(SceneObject& object) {
  const RectTransform* rect = object.Get<RectTransform>();
  SyncTreeIn(object, rect != nullptr ? rect->ParentRect() : Bounds{});
}

void RectTransform::SyncTreeIn(SceneObject& object, const Bounds& parent) {
  // Each rectangle is worked out once, from its parent's handed down, rather than by walking up to the root again
  // for every object of a screen.
  auto* rect = object.Get<RectTransform>();
  if (rect != nullptr) rect->SyncIn(parent);
  if (auto* grid = object.Get<GridLayout>(); grid != nullptr && grid->IsEnabled()) grid->Arrange();
  // Read after `Arrange`, which may have changed this object's height, so that the children are
  // placed in the new rectangle.
  const Bounds own = rect != nullptr ? rect->LocalRectIn(parent) : Bounds{};
  for (const auto& child : object.Children()) SyncTreeIn(*child, own);
}

}  // namespace orvell::ui
