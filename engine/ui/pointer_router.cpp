/*
 * Routes finger events to listeners on the canvas and answers which buttons a tap would reach. A
 * press walks up from the top-most object until a listener accepts it, and is then remembered by
 * finger number, so that moves and the release go to that listener without another search. A
 * parent that takes drags can replace the listener partway through. The button queries walk up the
 * same way but send no events. Layout is synced before each hit test.
 */
#include "engine/ui/pointer_router.h"

#include <map>

#include "engine/core/engine_local.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace orvell::ui {
namespace {

/// How far, in canvas units, a finger moves before a press inside a scroll view becomes a drag of it.
constexpr float kDragThreshold = 12;

struct Press {
  Handle<Component> taker;
  Handle<Component> dragTaker;  ///< A parent that takes the drag away from the taker, if any.
  Vec2 pressPosition{0};
  Vec2 position{0};
  bool dragging = false;
};

using Presses = std::map<int, Press>;

// A null component gives null here, so callers test only the result, also for a press that nobody
// took.
PointerListener* ListenerOf(Component* component) { return dynamic_cast<PointerListener*>(component); }

/// The first running listener on the object or above it for which `wanted` holds.
template <class Wanted>
Component* ListenerUp(SceneObject* object, const Wanted& wanted) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      PointerListener* listener = ListenerOf(component.get());
      if (listener != nullptr && component->IsRunning() && wanted(*listener)) return component.get();
    }
  }
  return nullptr;
}

/// A parent that takes the drags of the press that `taker` took, if any.
Component* DragTakerAbove(Component& taker) {
  // A taker that itself takes drags keeps them, so the inner of two nested scroll views wins.
  // Otherwise the search starts at the parent object, past any other listener on the taker's own.
  if (ListenerOf(&taker)->TakesDragsOfChildren()) return nullptr;
  return ListenerUp(taker.Object().Parent(), [](PointerListener& listener) { return listener.TakesDragsOfChildren(); });
}

void OnPress(Presses& presses, const PointerEvent& event) {
  // A finger that comes down again without having been let go, as when the window lost it, lets go first.
  if (const auto held = presses.find(event.finger); held != presses.end()) {
    // The old taker gets a cancelled release, so each press it accepted is ended before the
    // finger's entry is overwritten below.
    if (PointerListener* taker = ListenerOf(held->second.taker)) {
      taker->OnPointerUp({event.finger, held->second.position, held->second.pressPosition, Vec2(0), false, true});
    }
  }
  Canvas::SyncAll();
  const Pointer pointer{event.finger, event.position, event.position};
  Press press{nullptr, nullptr, event.position, event.position};
  // The test is the event itself: each running listener on the way up hears the press until one
  // returns true, so one that declines has still been called.
  const auto takes = [&pointer](PointerListener& listener) { return listener.OnPointerDown(pointer); };
  if (Component* taker = ListenerUp(Canvas::TopAt(event.position), takes)) {
    press.taker = taker;
    press.dragTaker = DragTakerAbove(*taker);
  }
  // Stored even when nobody took it; the finger's moves then update the position and reach no one.
  presses[event.finger] = press;
}

void OnMove(Presses& presses, const PointerEvent& event) {
  const auto found = presses.find(event.finger);
  if (found == presses.end()) return;
  Press& press = found->second;
  // The delta needs the previous position, so it is worked out before the next line overwrites it.
  Pointer pointer{event.finger, event.position, press.pressPosition, event.position - press.position};
  press.position = event.position;
  // Measured straight from the press, not along the path, so a finger that wobbles in place never
  // starts a drag. `dragging` lets the handover happen once.
  if (!press.dragging && press.dragTaker != nullptr && Distance(press.pressPosition, event.position) > kDragThreshold) {
    press.dragging = true;
    if (PointerListener* taker = ListenerOf(press.taker)) {
      Pointer cancel = pointer;
      cancel.cancelled = true;
      taker->OnPointerUp(cancel);
    }
    press.taker = press.dragTaker;
    if (PointerListener* taker = ListenerOf(press.taker)) {
      Pointer start = pointer;
      start.position = press.pressPosition;
      taker->OnPointerDown(start);
      // The new taker was told of a press at the original point, so its first drag covers the
      // whole way. Pressed at y 100, moved to 108 and then 115: the distance 15 passes 12, and the
      // delta is 15, not 7.
      pointer.delta = event.position - press.pressPosition;
    }
  }
  if (PointerListener* taker = ListenerOf(press.taker)) taker->OnPointerDrag(pointer);
}

void OnRelease(Presses& presses, const PointerEvent& event) {
  const auto found = presses.find(event.finger);
  if (found == presses.end()) return;
  const Press press = found->second;
  // Copied and erased before the listener is called, so the finger is already free when the
  // release is handled.
  presses.erase(found);
  PointerListener* taker = ListenerOf(press.taker);
  if (taker == nullptr) return;
  Canvas::SyncAll();
  Pointer pointer{event.finger, event.position, press.pressPosition, event.position - press.position};
  const SceneObject* top = Canvas::TopAt(event.position);
  pointer.onTarget = top != nullptr && top->IsWithin(press.taker->Object());
  taker->OnPointerUp(pointer);
}

}  // namespace

void DispatchPointers() {
  // Outlives the call, since a press and its release usually come in different frames.
  Presses& presses = EngineLocal<Presses>();
  for (const PointerEvent& event : Input::Current().Events()) {
    switch (event.kind) {
      case PointerEvent::Kind::Press:
        OnPress(presses, event);
        break;
      case PointerEvent::Kind::Move:
        OnMove(presses, event);
        break;
      case PointerEvent::Kind::Release:
        OnRelease(presses, event);
        break;
    }
  }
}

Button* ButtonAt(Vec2 canvasPoint) {
  Canvas::SyncAll();
  for (SceneObject* object = Canvas::TopAt(canvasPoint); object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* button = dynamic_cast<Button*>(component.get());
      if (button != nullptr && button->IsInteractable()) return button;
      const PointerListener* listener = ListenerOf(component.get());
      // Another kind of running listener ends the search, without being asked whether it would
      // take the press, as asking means sending it one. A button that is not interactable is
      // passed over.
      if (listener != nullptr && component->IsRunning() && button == nullptr) return nullptr;
    }
  }
  return nullptr;
}

std::vector<TappableButton> TappableButtons() {
  Canvas::SyncAll();
  std::vector<TappableButton> found;
  for (Button* button : Scene::Current().Root().GetAllInChildren<Button>()) {
    if (!button->IsInteractable()) continue;
    const Bounds area = button->TapArea();
    if (ButtonAt(area.Centre()) == button) found.push_back({button->Object().name, area, button});
  }
  return found;
}

}  // namespace orvell::ui
