#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/events.h"
#include "engine/ui/world_text.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/enumerations.h"
#include "gameplay/effects/text_damage.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/pickups/item_in_game.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {

/// A run's managers as the game makes them, on the shipped data, enemies, waves and pickups, with the vehicle at the
/// origin in the middle of the view, and no screens.
class RunFixture : public ManagersFixture {
 protected:
  static constexpr std::string_view kGame = R"(
Game:
  children:
    Data:
      DataManager: {dataZoneMultiplier: zones, dataZoneChestDrop: zone_chest_drop, dataGlobalUpgrade: global_upgrade,
                    dataEffect: effects}
    Equipment: {EquipmentController: {dataBaseEquipment: equipment}}
    Vehicle:
      layer: Player
      Player: {tankRange: Range}
      CarController: {dataVehicle: vehicles}
      CircleCollider: {radius: 0.4}
      children:
        playerBody: {}
        Range: {TankRange: {layerEnemy: [Enemy]}}
    Run:
      GameplayManager: {enemyDropExpPerSec: 20}
      EnemySpawner: {ReSpawnOffset: 2, endlessSpawner: EndlessMapSpawner}
)";

  /// `more` adds templates of the test's own.
  void StartRun(const std::string& more = "") {
    static std::map<std::string, std::shared_ptr<const Content>> read;
    std::shared_ptr<const Content>& shared = read[more];
    if (!shared) shared = std::make_shared<const Content>(Files(more), assetFolder);
    listener.reset();
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    listener.emplace();
    for (const char* manager : {"Pool", "Sound", "CameraRig", "Sprites", "Game"}) Spawn(manager);
    EquipmentController::Instance->Init();
    Player::Instance->Init();
    Run(0.1);
  }

  void TearDown() override {
    listener.reset();
    engine.reset();
  }

  static GameplayManager& Manager() { return *GameplayManager::Instance; }
  static EnemySpawner& Spawner() { return *EnemySpawner::Instance; }
  static Player& Vehicle() { return *Player::Instance; }
  static PlayerStats& Stats() { return *Player::Instance->playerStats; }
  static ObjectPooler& Pool() { return *ObjectPooler::Instance; }

  Template<Enemy> Kind(std::string_view name) const { return content->FindTemplate<Enemy>(name); }

  /// An enemy of that kind at `position`, initialised as the waves do.
  Enemy& SpawnEnemy(std::string_view kind, Vec2 position, bool boss = false) {
    Enemy& enemy = Enemy::SpawnEmptyEnemy(Kind(kind), position);
    if (boss) {
      enemy.Init(true, 40, 10, 10, 20, 2.5F);
    } else {
      enemy.Init(false, 1, 1, 1, 1, 1);
    }
    return enemy;
  }

  /// Frames of `fps` in which every live enemy is moved as the enemy spawner does.
  void RunEnemies(double seconds, int fps = 60) {
    const float frame = 1.0F / static_cast<float>(fps);
    for (long i = std::lround(seconds * fps); i > 0; --i) {
      Spawner().UpdateEnemies(frame);
      engine->Frame(frame);
    }
  }

  /// Frames in which the live pickups move, as the clock has the pool do.
  void RunPickups(double seconds, int fps = 60) {
    const float frame = 1.0F / static_cast<float>(fps);
    for (long i = std::lround(seconds * fps); i > 0; --i) {
      Pool().OnUpdate(frame);
      engine->Frame(frame);
    }
  }

  /// The live pickups of a kind.
  static std::vector<ItemInGame*> Pickups(EItemInGame kind) {
    std::vector<ItemInGame*> found;
    for (const Handle<PoolingObject>& held : Pool().listItemInGames) {
      auto* item = dynamic_cast<ItemInGame*>(held.Get());
      if (item != nullptr && item->type == kind) found.push_back(item);
    }
    return found;
  }

  /// The floating numbers shown, oldest first.
  static std::vector<TextDamage*> Numbers() {
    std::vector<TextDamage*> shown;
    const auto pool = Pool().Pools().find("damage_number");
    if (pool == Pool().Pools().end()) return shown;
    for (const Handle<PoolingObject>& held : pool->second.activeList)
      shown.push_back(dynamic_cast<TextDamage*>(held.Get()));
    return shown;
  }
  static const std::string& TextOf(const TextDamage& number) { return number.textDamage->text; }

  /// Counts the emits of an event from now on, and keeps the last float payload.
  int& Count(std::string_view event) {
    int& count = counts.emplace_back(0);
    float& last = payloads.emplace_back(0);
    Events::Listen(event, *listener, [&count, &last] {
      ++count;
      last = Events::Float();
    });
    return count;
  }
  /// The float payload of the event counted last.
  float LastPayload() const { return payloads.back(); }

 private:
  static Content::Files Files(const std::string& more) {
    Content::Files files =
        Managers({"data/", "text/", "templates/vehicles/", "templates/enemies/", "templates/waves/"});
    files["templates/run_test.yaml"] = std::string(kGame) + more;
    return files;
  }

  struct Listener : Tracked {};
  std::optional<Listener> listener;
  std::deque<int> counts;
  std::deque<float> payloads;
};

}  // namespace orvell
