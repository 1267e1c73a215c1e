#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "foundation/equipment.h"
#include "foundation/equipment_controller.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/active_skill.h"
#include "tests/gameplay/skills_fixture.h"
#include "tests/screens/screens_fixture.h"

namespace orvell {

/// A campaign run of the whole game on the shipped weapons, with the vehicle's own gun silenced, and targets that
/// stand where a test puts them and count their hits.
class SupportFixture : public ScreensFixture {
 protected:
  static constexpr std::string_view kTargets = R"(
Target:
  layer: Enemy
  TestEnemy: {}
  CircleCollider: {radius: 0.3}
)";

  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens(std::string(kTargets));
    Game().StartGame(GameType::Campaign);
    Game().lockExp = true;  // No level-up opens the skill choice: the tests pick for themselves.
    Gun().Stop();
  }

  static SkillController& Skills() { return *SkillController::Instance; }
  static Player& Vehicle() { return *Player::Instance; }
  static ObjectPooler& Pools() { return *ObjectPooler::Instance; }
  static ActiveSkill& Gun() { return *Skills().activeSkillDict.at(EActiveSkill::Machine_Gun); }

  static void Grant(std::string_view key, int count = 1) {
    for (int i = 0; i < count; ++i) Skills().AddSkillByString(key);
  }

  /// The held weapon of that kind, evolved or not, made anew from its template's class.
  template <class T>
  static T& Held(EActiveSkill weapon) {
    return dynamic_cast<T&>(*Skills().activeSkillDict.at(weapon));
  }
  template <class T>
  static T& Held(EEvoleSkill weapon) {
    return dynamic_cast<T&>(*Skills().evoleSkillDict.at(weapon));
  }

  TestEnemy& TargetAt(Vec2 position) {
    SceneObject& target = Spawn("Target");
    target.SetPosition(position);
    return *target.Get<TestEnemy>();
  }

  /// Wears an item of that base id, as the equipment screen would before the run.
  static void Wear(const std::string& baseId) {
    EquipmentController& equipment = *EquipmentController::Instance;
    auto item = std::make_shared<Equipment>(equipment.dataBaseEquipment->dataEquipment.at(baseId));
    equipment.AddEquipment(item);
    equipment.Equip(item);
  }

  /// The objects handed out under a pool key.
  static std::size_t Out(std::string_view key) {
    const auto pool = Pools().Pools().find(key);
    return pool == Pools().Pools().end() ? 0 : pool->second.activeList.size();
  }

  static int Objects() { return Scene::Current().ObjectCount(); }
  static int Timers() { return EngineLocal<Scheduler>().LiveCount(); }
};

}  // namespace orvell
