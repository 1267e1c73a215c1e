#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace orvell::ui {
namespace {

const Registered<Canvas> kCanvas;

/// The running root canvases, in the order they were enabled: that is the order they draw in when they sort alike.
using Roots = std::vector<Handle<Canvas>>;
Roots& RootList() { return EngineLocal<Roots>(); }

/// What a part of the tree passes on to the parts below it.
struct Inherited {
  DrawKey key;
  Color tint;
  std::optional<Bounds> clip;
  bool blocksTaps = true;
  float sink = 0;  ///< Canvas units that a held button above moves it down by.
};

std::optional<Bounds> Intersect(const std::optional<Bounds>& clip, const Bounds& rect) {
  if (!clip) return rect;
  Bounds both{glm::max(clip->min, rect.min), glm::min(clip->max, rect.max)};
  both.max = glm::max(both.max, both.min);
  return both;
}

/// Visits the active part of a tree in hierarchy order with what each object inherits, the object's own state
/// already applied. `visit(object, state, sinkOfItsOwnPicture)`.
template <class Visit>
void Walk(SceneObject& object, Inherited state, const Visit& visit) {
  if (!object.IsActiveInScene()) return;
  float ownSink = 0;
  for (const auto& component : object.Components()) {
    if (!component->IsRunning()) continue;
    Component* part = component.get();
    if (auto* canvas = dynamic_cast<Canvas*>(part); canvas != nullptr && canvas->SortsItself()) {
      state.key = canvas->Key();
    } else if (auto* group = dynamic_cast<CanvasGroup*>(part)) {
      state.tint = state.tint * group->color;
      state.blocksTaps = state.blocksTaps && group->blocksTaps;
    } else if (auto* button = dynamic_cast<Button*>(part)) {
      ownSink = button->SinkDepth();
    }
  }
  visit(object, state, ownSink);
  state.sink += ownSink;
  if (const auto* clip = object.Get<RectClip>(); clip != nullptr && clip->IsRunning()) {
    if (const auto* rect = object.Get<RectTransform>()) state.clip = Intersect(state.clip, rect->CanvasBounds());
  }
  for (std::size_t i = 0; i < object.Children().size(); ++i) Walk(*object.Children()[i], state, visit);
}

/// Root canvases, each with the key that its tree starts from.
template <class Visit>
void WalkAll(const Visit& visit) {
  for (const Handle<Canvas>& root : RootList()) {
    if (root == nullptr || !root->IsRunning() || !root->IsRoot()) continue;
    Walk(root->Object(), {root->Key(), kWhite}, visit);
  }
}

void Draw(SceneObject& object, const Inherited& state, float ownSink) {
  if (state.tint.a <= 0) return;
  const Affine toCanvas = Affine{{1, 0}, {0, 1}, {0, state.sink}} * CanvasFromScene() * object.World();
  DrawList& list = DrawList::Current();
  if (state.clip) list.PushClip(*state.clip);
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic == nullptr || !component->IsRunning()) continue;
    const float scale = Length(toCanvas.x);
    graphic->Draw({state.key, toCanvas, state.tint, scale > 0 ? ownSink / scale : 0});
  }
  if (state.clip) list.PopClip();
}

}  // namespace

void Canvas::Describe(Fields& fields) {
  fields("overrideSorting", overrideSorting);
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
  Roots& roots = RootList();
  std::erase_if(roots, [](const Handle<Canvas>& canvas) { return canvas == nullptr; });
  roots.emplace_back(this);
  if (IsRoot()) Place();
}

void Canvas::OnDisable() {
  std::erase_if(RootList(), [this](const Handle<Canvas>& canvas) { return canvas == nullptr || canvas == this; });
}

bool Canvas::IsRoot() const {
  const SceneObject* parent = Object().Parent();
  for (; parent != nullptr; parent = parent->Parent()) {
    if (const auto* canvas = parent->Get<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return false;
  }
  return true;
}

DrawKey Canvas::Key() const {
  return {DrawKey::Space::Canvas, static_cast<std::uint8_t>(sortingLayer.Index()), sortingOrder};
}

void Canvas::Place() {
  auto* rect = Object().Get<RectTransform>();
  if (rect == nullptr) rect = &Object().Add<RectTransform>();
  // The root spans the screen, whatever its content says, with its bottom left at the origin.
  if (rect->AnchorMin() != Vec2(0) || rect->AnchorMax() != Vec2(0)) rect->SetAnchors(Vec2(0));
  if (rect->SizeDelta() != DrawList::kCanvasSize) rect->SetSizeDelta(DrawList::kCanvasSize);
  if (rect->AnchoredPosition() != rect->Pivot() * DrawList::kCanvasSize) {
    rect->SetAnchoredPosition(rect->Pivot() * DrawList::kCanvasSize);
  }
}

void Canvas::SyncAll() {
  for (const Handle<Canvas>& root : RootList()) {
    if (root == nullptr || !root->IsRunning() || !root->IsRoot()) continue;
    root->Place();
    RectTransform::SyncTree(root->Object());
  }
}

void Canvas::OnDraw() {
  // The first root draws them all, so that they draw in one known order, which taps follow too.
  const Roots& roots = RootList();
  const auto first = std::ranges::find_if(
      roots, [](const Handle<Canvas>& canvas) { return canvas != nullptr && canvas->IsRunning() && canvas->IsRoot(); });
  if (first == roots.end() || *first != this) return;
  SyncAll();
  WalkAll(Draw);
}

SceneObject* Canvas::TopAt(Vec2 canvasPoint) {
  SceneObject* top = nullptr;
  DrawKey topKey;
  WalkAll([&](SceneObject& object, const Inherited& state, float /*ownSink*/) {
    if (!state.blocksTaps || (state.clip && !state.clip->Contains(canvasPoint))) return;
    // Later in the walk is drawn later when the keys are equal, so it wins ties.
    if (top != nullptr && state.key < topKey) return;
    for (const auto& component : object.Components()) {
      auto* target = dynamic_cast<RaycastTarget*>(component.get());
      if (target == nullptr || !component->IsRunning() || !target->IsRaycastTarget()) continue;
      if (target->HitsAt(canvasPoint)) {
        top = &object;
        topKey = state.key;
        return;
      }
    }
  });
  return top;
}

}  // namespace orvell::ui
