#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/car_controller.h"
#include "foundation/equipment.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/enumerations.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/active_skill.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/gameplay/run_objects.h"

namespace orvell {

/// A run on the shipped data, weapons, effects and enemies: the vehicle of the test's choice at the origin with the
/// run's skill inventory, the run's managers, and real enemies that stand where they are put.
class FlamesFixture : public RunFixture {
 protected:
  /// With `vehicle`, whose own weapon the inventory grants and which then falls silent, so that only what a test
  /// grants or makes fires.
  void StartRun(EVehicleType vehicle = EVehicleType::Machine_Gun_Vehicle) {
    static std::shared_ptr<const Content> shared;
    if (!shared) {
      // The run's managers, with the skill inventory beside them.
      shared = ContentOf(std::string(kGame) + "    Skills: {extends: Skills}\n",
                         Managers({"data/", "text/", "templates/vehicles/", "templates/enemies/", "templates/waves/",
                                   "templates/weapons/", "templates/skills/"}),
                         assetFolder);
    }
    hits.reset();
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    hits.emplace();
    for (const char* manager : {"Pool", "Sound", "CameraRig", "Sprites", "Game"}) Spawn(manager);
    ObjectPooler::Instance->Init();
    EquipmentController::Instance->Init();
    Player::Instance->Init();
    Player::Instance->SelectCar(vehicle);
    Manager().SetState(GameState::Gameplay);
    Skills().GameInit();
    Skills().StopAction();
    Run(0.05);
  }

  void TearDown() override {
    hits.reset();
    RunFixture::TearDown();
  }

  static SkillController& Skills() { return *SkillController::Instance; }

  /// A weapon made from its template, as the inventory makes one, but held by the test.
  template <class Weapon>
  Weapon& Make(std::string_view name) {
    auto& weapon = *Instantiate(*content->FindTemplate(name), Skills().activeParent.Get()).Get<Weapon>();
    weapon.Init();
    return weapon;
  }

  /// A weapon of the inventory's, granted through it.
  static ActiveSkill& Held(std::string_view key) {
    const std::string text(key);
    EActiveSkill weapon{};
    if (Helper::TryToEnum(text, weapon)) return *Skills().activeSkillDict.at(weapon);
    EEvoleSkill evolution{};
    Helper::TryToEnum(text, evolution);
    return *Skills().evoleSkillDict.at(evolution);
  }

  /// Wears an item of the equipment `baseId` whose value is `value`.
  static void Equip(const std::string& baseId, float value) {
    EquipmentController& equipment = *EquipmentController::Instance;
    auto item = std::make_shared<Equipment>(equipment.dataBaseEquipment->dataEquipment.at(baseId));
    item->EquipmentBase.valueEffect = value;
    equipment.AddEquipment(item);
    equipment.Equip(item);
  }

  /// A hardy enemy at `position`, settled for a step.
  Enemy& SpawnHardy(Vec2 position, std::string_view kind = "Gloop") {
    Enemy& enemy = orvell::SpawnHardy(*content, position, kind);
    Run(0.02);
    return enemy;
  }

  /// Every hit that lands on `enemy` from now on, in order.
  std::vector<float>& Hits(Enemy& enemy) { return hits->Of(enemy); }

  /// Those out now, of the pool's kind.
  template <class T>
  static std::vector<T*> OutOf(std::string_view key) {
    std::vector<T*> out;
    const auto pool = Pool().Pools().find(key);
    if (pool == Pool().Pools().end()) return out;
    for (const Handle<PoolingObject>& held : pool->second.activeList) {
      if (auto* found = dynamic_cast<T*>(held.Get())) out.push_back(found);
    }
    return out;
  }

 private:
  std::optional<EnemyHits> hits;
};

}  // namespace orvell
