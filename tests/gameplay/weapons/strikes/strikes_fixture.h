#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/equipment.h"
#include "foundation/resolution_manager.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {

/// An enemy that keeps every hit that it takes.
class StrikeTarget : public Component, public Damageable {
 public:
  struct Hit {
    float damage;
    float force;
    bool shock;
    const SceneObject* from;
  };

  void TakeDamage(float value, float pushBackForce, SceneObject* target, bool shock, bool /*showHit*/) override {
    hits.push_back({value, pushBackForce, shock, target});
  }

  std::vector<Hit> hits;
};

/// A run in which the strikes and towers are granted from their shipped templates, with targets to hit.
class StrikesFixture : public SkillsFixture {
 protected:
  static constexpr std::string_view kTargets = R"(
Target:
  layer: Enemy
  StrikeTarget: {}
  CircleCollider: {radius: 0.3}
# Names the weapons, so that they are made although the test's inventory does not list them; never spawned.
StrikeWeapons:
  extends: Skills
  SkillController:
    activeSkills: [GravityTowerSupport, LightningSupport, TeslaCoilSupport, ZeusSpear]
    evoleSkills: [GravityTowerSupportEvole, LightningSupportEvole, TeslaCoilSupportEvole, ZeusSpearEvole]
)";

  /// The shipped content with `edit` applied to the skills' numbers; `name` tells the edits apart.
  void Start(const std::string& name = "strikes", const std::function<void(std::string&)>& edit = {}) {
    StartRun(name, edit, std::string(kTargets));
    for (const auto& [kind, weapon] : {std::pair{EActiveSkill::Gravity_Tower_Support, "GravityTowerSupport"},
                                       std::pair{EActiveSkill::Lightning_Support, "LightningSupport"},
                                       std::pair{EActiveSkill::Tesla_Coil_Support, "TeslaCoilSupport"},
                                       std::pair{EActiveSkill::Zeus_Spear, "ZeusSpear"}}) {
      Skills().activeSkillPrefabs[kind] = content->FindTemplate<ActiveSkill>(weapon);
    }
    for (const auto& [kind, weapon] : {std::pair{EEvoleSkill::Gravity_Tower_Support_Evole, "GravityTowerSupportEvole"},
                                       std::pair{EEvoleSkill::Lightning_Support_Evole, "LightningSupportEvole"},
                                       std::pair{EEvoleSkill::Tesla_Coil_Support_Evole, "TeslaCoilSupportEvole"},
                                       std::pair{EEvoleSkill::Zeus_Spear_Evole, "ZeusSpearEvole"}}) {
      Skills().evoleSkillPrefabs[kind] = content->FindTemplate<ActiveSkill>(weapon);
    }
    // Only the weapons of the test fire.
    Weapon(EActiveSkill::Machine_Gun).Stop();
  }

  /// Granted `picks` times: the weapon at that level.
  template <class T>
  T& Take(EActiveSkill kind, int picks = 1) {
    Grant(EnumName(kind), picks);
    return dynamic_cast<T&>(Weapon(kind));
  }

  template <class T>
  T& Evolved(EEvoleSkill kind) {
    return dynamic_cast<T&>(*Skills().evoleSkillDict.at(kind));
  }

  StrikeTarget& TargetAt(Vec2 position) {
    SceneObject& target = Spawn("Target");
    target.SetPosition(position);
    return *target.Get<StrikeTarget>();
  }

  /// Worn before the weapon is granted, with its value set to `value`.
  static void Wear(const std::string& baseId, float value) {
    EquipmentController& equipment = *EquipmentController::Instance;
    auto item = std::make_shared<Equipment>(equipment.dataBaseEquipment->dataEquipment.at(baseId));
    item->EquipmentBase.valueEffect = value;
    equipment.AddEquipment(item);
    equipment.Equip(item);
  }

  /// The live objects of a pool, handed out and not given back.
  static std::vector<PoolingObject*> Live(std::string_view poolingKey) {
    std::vector<PoolingObject*> live;
    const auto& pools = ObjectPooler::Instance->Pools();
    const auto pool = pools.find(poolingKey);
    if (pool == pools.end()) return live;
    for (const Handle<PoolingObject>& held : pool->second.activeList) {
      if (held) live.push_back(held);
    }
    return live;
  }

  template <class T>
  static std::vector<T*> LiveOf(std::string_view poolingKey) {
    std::vector<T*> live;
    for (PoolingObject* object : Live(poolingKey)) live.push_back(dynamic_cast<T*>(object));
    return live;
  }

  static const ResolutionManager& View() { return *ResolutionManager::Instance; }
};

}  // namespace orvell
