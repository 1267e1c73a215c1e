#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace orvell {

class Component;
struct ComponentType;
template <class T>
const ComponentType& TypeOf();

/// A place in the scene, with components and children. Whatever is not called local is in world space.
class SceneObject : public Tracked {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();

  std::string name;
  int layer = 0;       ///< The contact layer; see `Content::ContactLayer`.
  int tweenCount = 0;  ///< Kept by the tween player, to spare it searches.

  bool IsActive() const { return active; }
  /// Active, and so are all of its parents.
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);

  Vec2 LocalPosition() const { return localPosition; }
  float LocalRotation() const { return localRotation; }
  Vec2 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec2 position) {
    localPosition = position;
    Moved();
  }
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale) {
    localScale = scale;
    Moved();
  }
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  const Affine& World() const {
    if (worldIsStale) UpdateWorld();
    return world;
  }
  Vec2 Position() const { return World().origin; }
  void SetPosition(Vec2 position);
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }
  /// The sum of the rotations down to this object; mirroring does not enter into it.
  float Rotation() const;
  void SetRotation(float degrees);
  /// The product of the scales down to this object.
  Vec2 Scale() const;
  Vec2 Right() const { return DirectionOf(Rotation()); }
  Vec2 Up() const { return DirectionOf(Rotation() + 90); }

  /// Null at the top of the scene.
  SceneObject* Parent() const { return parent != nullptr && !parent->isSceneRoot ? parent : nullptr; }
  /// Keeps the place, rotation and size in the world. Null moves it to the top of the scene.
  void SetParent(SceneObject* newParent);
  /// Keeps the local transform instead, and so moves with the change.
  void AttachTo(SceneObject* newParent);
  /// Destroying or moving a child changes this list at once.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
  int SiblingIndex() const;
  /// Clamped, so a large index puts it last.
  void SetSiblingIndex(int index);
  /// The nearest descendant of that name.
  SceneObject* Find(std::string_view wanted) const;
  /// True of itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  /// Voids every handle to it, its components and all below it, and so every timer, tween, routine and listener
  /// that they own, as if they had been destroyed; the objects themselves stay. A pooled object does this when it
  /// goes back to its pool, so that nothing that was meant for its last use reaches its next one. Only for an
  /// object that is not active in the scene.
  void Recycle();

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const ComponentType& type);

  template <class T>
  T* Get() const;

  /// This and the following look at the object itself first, and at inactive objects too.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent == nullptr ? found : parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children.begin(); found == nullptr && child != children.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    ForEachComponent([&all](auto& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }

  /// Of the object and all below it, parents first. `visit` must leave the tree as it is.
  void ForEachComponent(const auto& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->ForEachComponent(visit);
  }

 private:
  friend class Scene;
  friend class TemplateBuilder;

  void Moved() {
    if (worldIsStale) return;
    worldIsStale = true;
    for (const auto& child : children) child->Moved();
  }
  void UpdateWorld() const;
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  /// Brings `activeInScene` up to date from here down, and lists the components that must hear of it.
  void PropagateActive(std::vector<Component*>& affected);
  void RetireTree();

  mutable Affine world;
  /// The product of the scales down to this object, kept with `world`: colliders ask for it every physics step.
  mutable Vec2 worldScale{1};
  mutable bool worldIsStale = true;
  bool active = true;
  bool activeInScene = false;
  bool isSceneRoot = false;
  bool keptAcrossScenes = false;
  bool dying = false;
  Vec2 localPosition{0};
  Vec2 localScale{1};
  Vec2 localRight{1, 0};
  float localRotation = 0;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
};

SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// A copy of a prototype or of a live object, with the same local transform under `parent`.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// It and all below it read as gone at once, and are freed at the end of the frame.
void Destroy(SceneObject& object);
void DestroyChildren(SceneObject& object);

/// An object defined in the content, known by the component on its top object. `->` reads the prototype's fields.
template <class T>
class Template {
 public:
  Template() = default;
  explicit Template(const T* prototype) : prototype(prototype) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Template(Template<Derived> other)
      : prototype(other.Get()) {}

  const T* Get() const { return prototype; }
  const T* operator->() const { return prototype; }
  const T& operator*() const { return *prototype; }
  explicit operator bool() const { return prototype != nullptr; }

 private:
  const T* prototype = nullptr;
};

template <class T>
T& Instantiate(Template<T> original, SceneObject* parent = nullptr) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return Instantiate(*original, parent);
  } else {
    return *Instantiate(original->Object(), parent).template Get<T>();
  }
}

}  // namespace orvell
