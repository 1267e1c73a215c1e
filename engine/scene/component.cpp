/*
 * Holds the registry of component types and moves each component between created, running and
 * stopped. `SetEnabled` and the scene both end in `SyncRunning`, which compares the wanted state
 * with the last and calls a hook only on a change.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/scene.h"
#include "engine/time/running_routine.h"

namespace orvell {
namespace {

std::map<std::string_view, const ComponentType*>& Types() {
  // A static inside the function exists by the first registration, whatever order the files'
  // `Registered` constants are built in.
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

void detail::RegisterComponent(const ComponentType& type) { Types()[type.name] = &type; }

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = Types().find(name);
  return found != Types().end() ? found->second : nullptr;
}

void Component::SetEnabled(bool value) {
  enabled = value;
  SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActiveInScene()) return {};
  hasRoutines = true;
  return RunningRoutine::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
  if (routine) routine->Stop();
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines, false)) RunningRoutine::StopAllOf(*this);
}

void Component::Create() {
  if (object->IsActiveInScene() && !std::exchange(created, true)) OnCreate();
}

void Component::SyncRunning() {
  // Routines depend on the object alone: a disabled component keeps its own while the object stays
  // active.
  if (!object->IsActiveInScene()) StopRoutines();
  const bool wanted = created && enabled && object->IsActiveInScene();
  // The new state is stored before the hook runs, so a hook that calls `SetEnabled` compares
  // against it.
  if (std::exchange(running, wanted) == wanted) return;
  if (running) {
    Scene::Current().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace orvell
