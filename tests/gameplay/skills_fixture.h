#pragma once

#include <fmt/core.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/events.h"
#include "foundation/car_controller.h"
#include "foundation/damageable.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/enumerations.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/run/game_state.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/active_skill.h"
#include "tests/gameplay/run_objects.h"
#include "tests/support/engine_fixture.h"

namespace orvell {

/// An enemy that only counts what hits it.
class TestEnemy : public Component, public Damageable {
 public:
  void TakeDamage(float value, float pushBackForce, SceneObject* /*target*/, bool /*shock*/,
                  bool /*showHit*/) override {
    ++hits;
    lastDamage = value;
    lastForce = pushBackForce;
  }

  int hits = 0;
  float lastDamage = 0;
  float lastForce = 0;
};

/// The vehicle with its profile, equipment, range and skill inventory, run control in a played run, the enemy owner,
/// the pool and the sounds, on the shipped skills, vehicles, weapons and enemies. Beside the machine gun, each weapon
/// and evolution that a test grants is a burst gun of its own kind.
class SkillsFixture : public EngineFixture {
 protected:
  static constexpr EActiveSkill kGuns[] = {
      EActiveSkill::Lightning_Support,     EActiveSkill::Rocket_Gun,           EActiveSkill::Short_Gun,
      EActiveSkill::Gravity_Tower_Support, EActiveSkill::Molotov_Support,      EActiveSkill::Cannon_Gun,
      EActiveSkill::Drone_Type_A_Support,  EActiveSkill::Drone_Type_B_Support, EActiveSkill::Flame_Burst_Gun};
  static constexpr EEvoleSkill kEvolutions[] = {EEvoleSkill::Lightning_Support_Evole, EEvoleSkill::Rocket_Gun_Evole,
                                                EEvoleSkill::Short_Gun_Evole, EEvoleSkill::Drone_Support_Evole};

  SkillsFixture() { assetFolder = ORVELL_ASSET_DIR; }

  static std::string Templates() {
    std::string text = R"(
Game:
  children:
    Equipment: {EquipmentController: {dataBaseEquipment: equipment}}
    Vehicle:
      Player: {tankRange: Range}
      CarController: {dataVehicle: vehicles}
      children:
        playerBody: {}
        Range: {TankRange: {layerEnemy: [Enemy]}}
    Skills: {extends: TestSkills}
    Run:
      GameplayManager: {}
      EnemySpawner: {ReSpawnOffset: 2, endlessSpawner: EndlessMapSpawner}
Enemy:
  layer: Enemy
  TestEnemy: {}
  CircleCollider: {radius: 0.3}
RecordingGun:
  RecordingGun: {SkillType: Machine_Gun, bulletPrefabs: MachineGunBullet, Maxdistance: 9}
Rock:
  layer: Obstacle
  CircleCollider: {radius: 0.5}
TestSkills:
  extends: Skills
  SkillController:
)";
    std::string guns = "[MachineGun";
    std::string evolutions = "[MachineGunEvole";
    std::string definitions;
    for (const EActiveSkill gun : kGuns) {
      guns += fmt::format(", Gun_{}", EnumName(gun));
      definitions +=
          fmt::format("Gun_{0}: {{extends: MachineGun, ShotBulletActiveSkill: {{SkillType: {0}}}}}\n", EnumName(gun));
    }
    for (const EEvoleSkill evolution : kEvolutions) {
      evolutions += fmt::format(", Gun_{}", EnumName(evolution));
      definitions +=
          fmt::format("Gun_{0}: {{extends: MachineGunEvole, ShotBulletActiveSkill: {{EvoleSkillType: {0}}}}}\n",
                      EnumName(evolution));
    }
    text += "    activeSkills: " + guns + "]\n    evoleSkills: " + evolutions + "]\n" + definitions;
    return text;
  }

  /// The shipped content, with `edit` applied to the skills' numbers.
  /// `more` adds templates of a test's own.
  static Content::Files Files(const std::function<void(std::string&)>& edit, const std::string& more = "") {
    // Without the game's scenes, which extend the managers that the tests spawn by name.
    Content::Files files;
    for (auto& [path, text] : Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content")) {
      if (!path.starts_with("scenes/")) files[path] = std::move(text);
    }
    std::string& settings = files.at("settings.yaml");
    settings = settings.substr(0, settings.find("\nscenes:")) + "\nscenes: []\n";
    if (edit) edit(files.at("data/skills.yaml"));
    files["templates/skills_test.yaml"] = Templates() + more;
    return files;
  }

  /// A new engine with the vehicle started and a run's inventory, in which the run is being played. The content is
  /// read once for each `name` of an edit, as reading the atlases takes a while.
  void StartRun(const std::string& name = "shipped", const std::function<void(std::string&)>& edit = {},
                const std::string& more = "") {
    static std::map<std::string, std::shared_ptr<const Content>> read;
    std::shared_ptr<const Content>& shared = read[name];
    if (!shared) shared = std::make_shared<const Content>(Files(edit, more), assetFolder);
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    for (const char* manager : {"Pool", "Sound", "CameraRig", "Sprites"}) Spawn(manager);
    ObjectPooler::Instance->Init();
    Spawn("Game");
    EquipmentController::Instance->Init();
    Player::Instance->Init();
    SetPlayed(true);
    Skills().GameInit();
  }

  /// The run is being played, or paused.
  static void SetPlayed(bool played) {
    GameplayManager::Instance->SetState(played ? GameState::Gameplay : GameState::Pause);
  }

  /// Where the vehicle aims until a weapon next has it pick a target; it picks nothing so far off.
  static constexpr Vec2 kUnaimed{-77, 77};
  /// From now on, `Aimed` tells whether a volley has come.
  static void ForgetAim() { Player::Instance->Target = kUnaimed; }
  static bool Aimed() { return Player::Instance->Target != kUnaimed; }

  static SkillController& Skills() { return *SkillController::Instance; }
  static PlayerStats& Stats() { return *Player::Instance->playerStats; }

  /// `count` picks of a key.
  static void Grant(std::string_view key, int count = 1) {
    for (int i = 0; i < count; ++i) Skills().AddSkillByString(key);
  }

  /// Six weapons and six passives at their highest levels, no two of which evolve together.
  static void HoldEverythingAtItsMaximum() {
    Grant("Machine_Gun", 4);
    for (const char* weapon :
         {"Lightning_Support", "Rocket_Gun", "Short_Gun", "Gravity_Tower_Support", "Molotov_Support"}) {
      Grant(weapon, 5);
    }
    for (const char* passive : {"Bullet_Damage_Increase", "Max_Hp_Increase", "Coin_Value_Increase", "Luck_Increase",
                                "Move_Speed_Increase", "Crit_Incease"}) {
      Grant(passive, 5);
    }
  }

  static ActiveSkill& Weapon(EActiveSkill weapon) { return *Skills().activeSkillDict.at(weapon); }

  /// Counts the emits of an event from now on.
  int& Count(std::string_view event) {
    int& count = counts.emplace_back(0);
    Events::Listen(event, listener, [&count] { ++count; });
    return count;
  }

 private:
  struct Listener : Tracked {};
  Listener listener;
  std::deque<int> counts;
};

}  // namespace orvell
