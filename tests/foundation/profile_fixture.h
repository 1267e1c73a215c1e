#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/application.h"
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/data_player.h"
#include "foundation/equipment_controller.h"
#include "foundation/player.h"
#include "gameplay/player/player_stats.h"
#include "tests/support/engine_fixture.h"

namespace orvell {

using namespace std::chrono_literals;

/// An instant of the calendar, UTC.
inline UtcTime At(int year, unsigned month, unsigned day, int hours = 0, int minutes = 0, int seconds = 0) {
  return UtcTime(std::chrono::sys_days(std::chrono::year(year) / month / day)) + std::chrono::hours(hours) +
         std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

/// The game's managers of the profile, started in the game's order on the shipped vehicles and equipment, each
/// vehicle drawn by a visual of the test's own.
class ProfileFixture : public EngineFixture {
 protected:
  static constexpr std::string_view kTemplates = R"(
Game:
  children:
    Equipment: {EquipmentController: {dataBaseEquipment: equipment}}
    Vehicle:
      Player: {}
      CarController: {dataVehicle: vehicles}
      children:
        playerBody: {}
Visual: {CarVisualize: {}})";

  /// The shipped data, with `edit` applied to the vehicles' text.
  static Content::Files Data(const std::function<void(std::string&)>& edit = {}) {
    Content::Files files;
    for (auto& [path, text] : Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content")) {
      if (path.starts_with("data/") || path.starts_with("text/")) files[path] = text;
    }
    std::string& vehicles = files.at("data/vehicles.yaml");
    if (edit) edit(vehicles);
    // The shipped visuals give way to the test's own, which need no art.
    vehicles.erase(vehicles.find("CarVisualizeDict:"));
    vehicles += "CarVisualizeDict: {";
    for (const EVehicleType type : EnumValues<EVehicleType>()) vehicles += fmt::format("{}: Visual, ", EnumName(type));
    vehicles += "}\n";
    return files;
  }

  /// A new engine at `now`, without its managers.
  void Open(UtcTime now = At(2027, 1, 1, 12), Content::Files files = Data()) {
    listener.reset();
    engine.reset();
    content = ContentOf(std::string(kTemplates), std::move(files));
    engine.emplace(EngineSetup{.content = content, .dataFolder = dataFolder, .seed = 1, .utc = now});
    listener.emplace();
    Spawn("Game");
  }

  /// The start-up: the equipment first, as the vehicle's attributes read it.
  static void StartUp() {
    EquipmentController::Instance->Init();
    Player::Instance->Init();
  }

  void StartGame(UtcTime now = At(2027, 1, 1, 12), Content::Files files = Data()) {
    Open(now, std::move(files));
    StartUp();
  }

  /// Keeps the saves in a folder of the test's own, which has a last good copy once an engine has ended.
  void KeepSavesOnDisk() {
    dataFolder =
        std::filesystem::path(testing::TempDir()) /
        fmt::format("orvell-profile-{}-{}", ::getpid(), testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataFolder);
  }

  void TearDown() override {
    listener.reset();
    engine.reset();
    if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder);
  }

  static Player& ThePlayer() { return *Player::Instance; }
  static DataPlayer& Profile() { return Player::Instance->playerData; }
  static EquipmentController& Inventory() { return *EquipmentController::Instance; }
  static CarController& Garage() { return *CarController::Instance; }

  /// The catalogue's record of that kind and rarity.
  static const BaseEquipment& BaseOf(EBaseEquipment kind, ERarity rarity) {
    return Inventory().dataBaseEquipment->dataEquipment.at(
        BaseEquipment{.BaseEquipType = kind, .Rarity = rarity}.BaseId());
  }

  /// A new item of that kind and rarity, owned from now on.
  static EquipmentController::Item Own(EBaseEquipment kind, ERarity rarity) {
    auto item = std::make_shared<Equipment>(BaseOf(kind, rarity));
    Inventory().AddEquipment(item);
    return item;
  }

  /// The profile as the store holds it.
  static DataPlayer Saved() {
    return DataPlayer::FromJson(Application::Encrypted().GetString(Constant::PLAYER_DATA)).value();
  }

  /// Counts the emits of an event from now on.
  int& Count(std::string_view event) {
    int& count = counts.emplace_back(0);
    Events::Listen(event, *listener, [&count] { ++count; });
    return count;
  }

  std::filesystem::path dataFolder;

 private:
  struct Listener : Tracked {};
  std::optional<Listener> listener;
  std::deque<int> counts;
};

}  // namespace orvell
