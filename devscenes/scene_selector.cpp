/*
 * Each method asks the current scene for a load by fixed index, so the scene numbering must match
 * 0, 1 and 2.
 */
#include "devscenes/scene_selector.h"

#include "engine/scene/scene.h"

namespace orvell {
namespace {

const Registered<SceneSelector> kSceneSelector;

}  // namespace

void SceneSelector::LoadScene0() { Scene::Current().RequestLoad(0); }
void SceneSelector::LoadScene1() { Scene::Current().RequestLoad(1); }
void SceneSelector::LoadScene2() { Scene::Current().RequestLoad(2); }

}  // namespace orvell
