#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine_local.h"
#include "engine/scene/component.h"

namespace orvell {

class Relinker;

/// Owns every live object and calls their components.
class Scene {
 public:
  Scene();

  static Scene& Current() { return EngineLocal<Scene>(); }

  /// Replaces the scene by the content's scene of that index, at the end of this frame.
  void RequestLoad(int index) { requested = index; }
  int Index() const { return index; }
  /// Moves it to the top of the scene, where loading another leaves it alone.
  void KeepAcrossScenes(SceneObject& object);

  /// The parent of the objects at the top.
  const SceneObject& Root() const { return root; }
  int ObjectCount() const;

  void Run(Phase phase);
  void LoadRequested();
  /// Frees what was destroyed.
  void EndFrame();
  void Load(int sceneIndex);
  void Clear();
  void NotifyPause(bool paused);

 private:
  friend class Component;
  friend class SceneObject;
  friend SceneObject& CreateObject(std::string name, SceneObject* parent);
  friend SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);
  friend void Destroy(SceneObject& object);
  friend void DestroyChildren(SceneObject& object);

  static std::unique_ptr<SceneObject> Copy(const SceneObject& original);
  static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, Relinker& links);
  SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
  void Refresh(SceneObject& object);
  void DestroyTogether(std::vector<SceneObject*> objects);
  void Enlist(Component& component);
  void StartNewcomers();

  SceneObject root{"Scene"};
  std::vector<std::unique_ptr<SceneObject>> destroyed;
  std::array<std::vector<Handle<Component>>, kEnumCount<Phase>> callLists;
  std::vector<Handle<Component>> newcomers;
  std::vector<Component*> affected;  ///< A stack shared by nested refreshes.
  std::optional<int> requested;
  int index = -1;
};

}  // namespace orvell
