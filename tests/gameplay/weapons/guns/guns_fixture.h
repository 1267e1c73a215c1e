#pragma once

#include <glm/geometric.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/helper.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pooling_object.h"
#include "gameplay/player/car_visualize.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {

/// A run's inventory on the shipped content, in which the guns are made from their own templates and the enemies
/// stand where a test puts them.
class GunsFixture : public SkillsFixture {
 protected:
  void SetUp() override { Restart(); }

  /// A new run. The vehicle's own gun stays quiet, so that only the gun under test fires.
  void Restart() {
    // The shipped inventory, never spawned, makes every gun's template, which only its evolution extends.
    StartRun("guns", {}, "ShippedSkills: {extends: Skills}\n");
    Skills().StopAction();
  }

  /// The gun of that template on the weapon mount, started: it fires its first volley at once.
  template <class T>
  T& Make(std::string_view name) {
    T& gun = *Instantiate(*content->FindTemplate(name), Skills().activeParent).template Get<T>();
    gun.Init();
    return gun;
  }

  /// The same, silent until a test fires it, with what its first volley sent out into `pool` given back.
  template <class T>
  T& MakeQuiet(std::string_view name, std::string_view pool) {
    T& gun = Make<T>(name);
    gun.Stop();
    Despawn(Flying(pool));
    return gun;
  }

  TestEnemy& PlaceEnemy(Vec2 position) {
    SceneObject& enemy = Spawn("Enemy");
    enemy.SetPosition(position);
    return *enemy.Get<TestEnemy>();
  }

  /// The projectiles of a pool that are out now, oldest first.
  template <class T = PoolingObject>
  static std::vector<T*> Flying(std::string_view key) {
    std::vector<T*> out;
    const auto& pools = ObjectPooler::Instance->Pools();
    const auto pool = pools.find(key);
    if (pool == pools.end()) return out;
    for (const Handle<PoolingObject>& held : pool->second.activeList) out.push_back(dynamic_cast<T*>(held.Get()));
    return out;
  }

  template <class T>
  static void Despawn(const std::vector<T*>& objects) {
    for (T* object : objects) object->Despawn();
  }

  static CarVisualize& Visual() { return *CarController::Instance->CurrentVisual(); }
  /// Puts a real enemy `distance` away from the turret at `degrees`, for the vehicle's range to find at the next
  /// volley: the nearest enemy, where none other is near.
  void AimAt(float degrees, float distance = 12) {
    const Vec2 at = Visual().rotateBase->Position() + Helper::GetDirectionFromAngle(degrees) * distance;
    if (!aim) aim = &SpawnHardy(*content, at);
    aim->SetPosition(at);
  }

  /// Degrees between two directions, either way round.
  static float Between(float a, float b) { return std::abs(Helper::Get180Anlge(a - b)); }

 private:
  Handle<Enemy> aim;
};

}  // namespace orvell
