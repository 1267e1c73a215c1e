/*
 * Keeps the tree of scene objects: transforms, order among siblings, active state, and the making
 * and retiring of objects. A parent owns its children, and each child points back to it. World
 * transforms are worked out on demand from the parent's, and a change marks what lies below as
 * stale. A new parent goes through `Detach` and `Scene::Place`, destruction through
 * `Scene::DestroyTogether`, so the scene takes part in both.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace orvell {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
  if (std::exchange(active, value) != value) Scene::Current().Refresh(*this);
}

void SceneObject::SetLocalRotation(float degrees) {
  if (degrees == localRotation) return;
  localRotation = degrees;
  localRight = DirectionOf(degrees);
  Moved();
}

void SceneObject::SetPosition(Vec2 position) {
  SetLocalPosition(Parent() != nullptr ? parent->World().InversePoint(position) : position);
}

float SceneObject::Rotation() const { return localRotation + (parent != nullptr ? parent->Rotation() : 0); }

void SceneObject::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent != nullptr ? parent->Rotation() : 0));
}

Vec2 SceneObject::Scale() const {
  // Called only for its effect: it refreshes `worldScale` along with `world` when they are stale.
  World();
  return worldScale;
}

void SceneObject::SetParent(SceneObject* newParent) {
  if (newParent == Parent()) return;
  // The world values are read first, because the setters below change them. Rotation is then a
  // difference: 90 degrees in the world under a parent at 30 becomes 60 locally.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = Scale();
  const Vec2 outer = newParent != nullptr ? newParent->Scale() : Vec2(1);
  SetLocalPosition(newParent != nullptr ? newParent->World().InversePoint(position) : position);
  SetLocalRotation(rotation - (newParent != nullptr ? newParent->Rotation() : 0));
  // A parent scaled to zero on either axis cannot be divided by, so the local scale then stays as
  // it was.
  if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
  AttachTo(newParent);
}

void SceneObject::AttachTo(SceneObject* newParent) {
  if (dying || newParent == Parent()) return;
  Scene::Current().Place(Detach(), newParent);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (parent == nullptr) return;
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Shifts only the objects between the two places. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
  // Breadth first: the queue holds objects whose children are still to be looked at. The object's
  // own name is not compared.
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children) {
      if (child->name == wanted) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void SceneObject::Recycle() {
  assert(!activeInScene);
  Renew();
  for (const auto& component : components) {
    component->Renew();
    // The call lists hold handles, which now read as empty: the component is listed anew when it next runs.
    component->listed = {};
  }
  for (const auto& child : children) child->Recycle();
}

Component& SceneObject::Add(const ComponentType& type) {
  Component& component = *components.emplace_back(type.make());
  component.object = this;
  component.type = &type;
  component.Create();
  component.SyncRunning();
  return component;
}

void SceneObject::UpdateWorld() const {
  const Affine local{localRight * localScale.x, Vec2(-localRight.y, localRight.x) * localScale.y, localPosition};
  // `World()` also brings the parent's `worldScale` up to date, so it must come before the next
  // line. It leaves the ancestors fresh too, which lets `Moved` stop at an object that is already
  // stale.
  world = parent != nullptr ? parent->World() * local : local;
  worldScale = parent != nullptr ? localScale * parent->worldScale : localScale;
  worldIsStale = false;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->Moved();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Ownership is taken before the erase, which would otherwise destroy this object while it runs.
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
  const bool wanted = active && !dying && parent != nullptr && parent->activeInScene;
  // Objects below depend on this one only through `activeInScene`, so an unchanged flag ends the
  // walk. Components are listed, not called, while the tree is walked.
  if (std::exchange(activeInScene, wanted) == wanted) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->PropagateActive(affected);
}

void SceneObject::RetireTree() {
  dying = true;
  Retire();
  for (const auto& component : components) component->Retire();
  for (const auto& child : children) child->RetireTree();
}

SceneObject& CreateObject(std::string name, SceneObject* parent) {
  return Scene::Current().Place(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  return Scene::Current().Place(Scene::Copy(original), parent);
}

void Destroy(SceneObject& object) { Scene::Current().DestroyTogether({&object}); }

void DestroyChildren(SceneObject& object) {
  // A copy of the pointers, because destroying a child changes the list being read.
  std::vector<SceneObject*> doomed;
  for (const auto& child : object.Children()) doomed.push_back(child.get());
  Scene::Current().DestroyTogether(doomed);
}

}  // namespace orvell
