#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

namespace orvell {

class Checks;
class Collider;
class Fields;

/// The passes of a frame in which components are called.
enum class Phase { Step, Frame, Animate, LateFrame, Draw };

struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*make)();
  std::array<bool, kEnumCount<Phase>> runsIn;
};

/// One piece of a scene object's behaviour. A constructor only sets defaults: prototypes are components too, and
/// exist without an engine. Overrides of the hooks stay public, which is how the engine sees what a class listens to.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Lists the members that content fills and that spawning copies.
  virtual void Describe(Fields& /*fields*/) {}
  /// Called on the prototype once all content is loaded, to refuse what the game cannot run on.
  virtual void Check(Checks& /*checks*/) const {}

  /// Once, when the object first becomes active. All that is activated together is created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first step or frame in which it is running.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After timers and tweens.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  /// Adds what it shows to `DrawList::Current()`, after the late callbacks. World drawings read `Camera::Main()`.
  virtual void OnDraw() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. All that is destroyed together can still be reached.
  virtual void OnDestroy() {}
  virtual void OnContactEnter(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnContactExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  SceneObject& Object() const { return *object; }
  const ComponentType& Type() const { return *type; }

  /// The object's, in the world.
  Vec2 Position() const { return object->Position(); }
  void SetPosition(Vec2 position) { object->SetPosition(position); }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the scene.
  bool IsRunning() const { return running; }

  /// Runs it at once up to its first wait. It stops when the object is deactivated, and does not start on one that is.
  RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(const RoutineHandle& routine);
  void StopRoutines();

 private:
  friend class Scene;
  friend class SceneObject;
  friend class TemplateBuilder;

  void Create();
  void SyncRunning();

  SceneObject* object = nullptr;
  const ComponentType* type = nullptr;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool hasRoutines = false;
  std::array<bool, kEnumCount<Phase>> listed{};
};

namespace detail {

template <class Hook>
inline constexpr bool kOverridden = !std::is_same_v<Hook, void (Component::*)()>;

void RegisterComponent(const ComponentType& type);

}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
  static constexpr ComponentType kType{
      TypeName<T>(),
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      {detail::kOverridden<decltype(&T::OnPhysicsStep)>, detail::kOverridden<decltype(&T::OnFrame)>,
       detail::kOverridden<decltype(&T::OnAnimate)>, detail::kOverridden<decltype(&T::OnLateFrame)>,
       detail::kOverridden<decltype(&T::OnDraw)>}};
  return kType;
}

template <class T>
T* SceneObject::Get() const {
  // A class that nothing can derive from is known by its type alone, which costs far less than a cast: the layout
  // asks every object of every screen for its rectangle every frame.
  if constexpr (std::is_final_v<T>) {
    for (const auto& component : components) {
      if (component->type == &TypeOf<T>()) return static_cast<T*>(component.get());
    }
  } else {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
  }
  return nullptr;
}

const ComponentType* FindComponentType(std::string_view name);

/// Lets content name a class: `const Registered<Enemy> kEnemy;` in its source file.
template <class T>
struct Registered {
  Registered() { detail::RegisterComponent(TypeOf<T>()); }
};

/// For a manager that others reach as `T::Instance`, which reads as empty when there is none.
template <class T>
class Singleton {
 public:
  static inline Handle<T> Instance;

 protected:
  void BecomeInstance() { Instance = static_cast<T*>(this); }
};

}  // namespace orvell
