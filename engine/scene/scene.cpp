/*
 * Runs the life of scene objects: copying prototypes, placing them under the root, calling their
 * components phase by phase, and destroying them. Changes of activity go through `Refresh`, which
 * creates and then syncs what it affects. Components that begin to run wait among the newcomers
 * until the next phase starts them, and then join the call lists of the phases they override.
 * Destroyed objects stay in memory until `EndFrame`.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace orvell {
namespace {

int CountBelow(const SceneObject& object) {
  int count = 0;
  for (const auto& child : object.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

Scene::Scene() {
  root.isSceneRoot = true;
  root.activeInScene = true;
}

void Scene::KeepAcrossScenes(SceneObject& object) {
  object.SetParent(nullptr);
  object.keptAcrossScenes = true;
}

int Scene::ObjectCount() const { return CountBelow(root); }

void Scene::Run(Phase phase) {
  static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate,
                                     &Component::OnLateFrame, &Component::OnDraw};
  StartNewcomers();
  const auto pass = static_cast<std::size_t>(phase);
  auto& list = callLists[pass];
  // The count is taken first and the list is read by index, because a hook may enlist more
  // components; those wait for the next pass.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (component != nullptr && component->running) (component->*kHooks[pass])();
  }
  // The assignment is meant: it clears the `listed` mark of each component dropped, so that
  // `Enlist` can add it again.
  std::erase_if(list, [pass](Component* component) {
    return component == nullptr || !(component->listed[pass] = component->running);
  });
}

void Scene::LoadRequested() {
  // The request is cleared before loading, so one made by a hook during the load is kept.
  if (requested) Load(*std::exchange(requested, std::nullopt));
}

void Scene::EndFrame() { destroyed.clear(); }

void Scene::Load(int sceneIndex) {
  const auto& scenes = Application::GetContent().Scenes();
  if (sceneIndex < 0 || sceneIndex >= std::ssize(scenes)) {
    Log::Error(fmt::format("there is no scene {}", sceneIndex));
    return;
  }
  std::vector<SceneObject*> leaving;
  for (const auto& object : root.children) {
    if (!object->keptAcrossScenes) leaving.push_back(object.get());
  }
  DestroyTogether(leaving);
  index = sceneIndex;
  Instantiate(*scenes[sceneIndex]);
}

// Repeats because an `OnDestroy` may place new objects under the root.
void Scene::Clear() {
  while (!root.children.empty()) DestroyChildren(root);
}

void Scene::NotifyPause(bool paused) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->running) component->OnApplicationPause(paused);
  }
}

std::unique_ptr<SceneObject> Scene::Copy(const SceneObject& original) {
  Relinker links;
  auto copy = CopyStructure(original, links);
  // Fields are copied once the whole tree has its twins, so a reference from a parent to a child
  // already has a twin to point to.
  original.ForEachComponent([&links](Component& component) { Fields::Copy(component, *links(&component), links); });
  return copy;
}

std::unique_ptr<SceneObject> Scene::CopyStructure(const SceneObject& original, Relinker& links) {
  auto copy = std::make_unique<SceneObject>(original.name);
  copy->layer = original.layer;
  copy->active = original.active;
  copy->SetLocalPosition(original.localPosition);
  copy->SetLocalRotation(original.localRotation);
  copy->SetLocalScale(original.localScale);
  links.Add(original, *copy);
  for (const auto& component : original.components) {
    Component& twin = copy->Add(component->Type());
    twin.enabled = component->enabled;
    links.Add(*component, twin);
  }
  for (const auto& child : original.children) copy->Adopt(CopyStructure(*child, links));
  return copy;
}

SceneObject& Scene::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& placed = (parent != nullptr ? *parent : root).Adopt(std::move(object));
  Refresh(placed);
  // Hooks run by `Refresh` may have destroyed the parent, and the new object must then go with it.
  if (parent != nullptr && parent->IsDestroyed()) Destroy(placed);
  return placed;
}

void Scene::Refresh(SceneObject& object) {
  // `affected` serves as a stack, since a hook may call `Refresh` again. If the outer call holds
  // entries 0 to 2, the inner one starts at 3 and trims back to 3, leaving the outer range whole.
  const std::size_t first = affected.size();
  object.PropagateActive(affected);
  const std::size_t last = affected.size();
  for (std::size_t i = first; i < last; ++i) affected[i]->Create();
  for (std::size_t i = first; i < last; ++i) affected[i]->SyncRunning();
  affected.resize(first);
}

void Scene::DestroyTogether(std::vector<SceneObject*> objects) {
  // Drops objects that are already dying, and repeats within the list.
  std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->dying, true); });
  for (SceneObject* object : objects) Refresh(*object);
  for (SceneObject* object : objects) {
    for (Component* component : object->GetAllInChildren<Component>()) {
      // Clearing `created` first limits `OnDestroy` to one call, and to components that had their
      // `OnCreate`.
      if (std::exchange(component->created, false)) component->OnDestroy();
    }
  }
  for (SceneObject* object : objects) {
    object->RetireTree();
    // Ownership moves to `destroyed`, so a component that destroys its own object is not freed
    // while its hook still runs.
    destroyed.push_back(object->Detach());
  }
}

void Scene::Enlist(Component& component) {
  if (!component.started) {
    newcomers.emplace_back(&component);
    return;
  }
  for (std::size_t pass = 0; pass < callLists.size(); ++pass) {
    // A component that stops and runs again before the list is tidied is still marked, so it is
    // not added twice.
    if (component.type->runsIn[pass] && !std::exchange(component.listed[pass], true)) {
      callLists[pass].emplace_back(&component);
    }
  }
}

void Scene::StartNewcomers() {
  for (std::size_t i = 0; i < newcomers.size(); ++i) {  // NOLINT(modernize-loop-convert): starting one may add more.
    Component* component = newcomers[i];
    // One that stopped before its start is skipped, and enlists anew when it next runs. The mark
    // is set before `Enlist`, which would otherwise queue it here again.
    if (component == nullptr || !component->running || std::exchange(component->started, true)) continue;
    Enlist(*component);
    component->OnStart();
  }
  newcomers.clear();
}

}  // namespace orvell
