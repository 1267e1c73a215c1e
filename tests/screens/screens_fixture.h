#pragma once

#include <gtest/gtest.h>

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/equipment_controller.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"
#include "services/standins/advert_card.h"
#include "services/standins/local_services.h"
#include "tests/support/engine_fixture.h"

namespace orvell {

/// The game's screens over its managers, profile, run control and local services, on the shipped content and the
/// art that the build made. Each test has a data folder of its own.
class ScreensFixture : public EngineFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  static constexpr std::string_view kTemplates = R"(
Game:
  children:
    Equipment: {EquipmentController: {dataBaseEquipment: equipment}}
    Vehicle:
      Player: {}
      CarController: {dataVehicle: vehicles}
      children:
        playerBody: {}
    Run: {GameplayManager: {}, TimerSystem: {}}
Visual: {CarVisualize: {}}
Services:
  SDKKVManager: {IsTestNoAds: false}
  AdsManager: {TypeAdsUse: [Inter, Banner, Reward]}
  ISMediationController: {TypeAdsUse: [Inter, Banner, Reward]}
  FirebaseManager: {}
  AppFlyerManager: {isDebug: false, getConversionData: true}
  AppOpenAdManager: {_defaultActiveAOA: false}
)";

  static Content::Files Files(const std::string& more) {
    Content::Files files;
    for (auto& [path, text] : Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content")) {
      if (path.starts_with("data/") || path.starts_with("text/") || path.starts_with("screens/") ||
          path.starts_with("templates/managers/")) {
        files[path] = text;
      }
    }
    std::string& vehicles = files.at("data/vehicles.yaml");
    vehicles.erase(vehicles.find("CarVisualizeDict:"));  // Each vehicle drawn by a visual of the test's own.
    vehicles += "CarVisualizeDict: {";
    for (const EVehicleType type : EnumValues<EVehicleType>()) vehicles += fmt::format("{}: Visual, ", EnumName(type));
    vehicles += "}\n";
    files["templates/screens_test.yaml"] = more;
    return files;
  }

  ScreensFixture() { assetFolder = ORVELL_ASSET_DIR; }

  void SetUp() override {
    folder =
        std::filesystem::path(testing::TempDir()) /
        fmt::format("orvell-screens-{}-{}", ::getpid(), testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "services.yaml")
        << "adverts:\n  rewarded: {load: fills, loadSeconds: 0.1}\n  interstitial: {load: fills, loadSeconds: 0.1}\n"
           "  banner: {load: never}\n  appOpen: {load: never}\n";
  }

  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  /// The game up to its start-up, with the tutorial done, and `more` templates of the test's own. The content is
  /// read once for each set, as reading the atlases takes a while.
  void StartScreens(const std::string& more = "") {
    static std::map<std::string, std::shared_ptr<const Content>> read;
    std::shared_ptr<const Content>& shared = read[more];
    if (!shared) shared = ContentOf(std::string(kTemplates), Files(more), assetFolder);
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .dataFolder = folder, .seed = 1});
    InstallLocalServices();
    for (const char* manager : {"Pool", "Sound", "CameraRig", "Sprites", "Services", "Game", "ScreenManager"}) {
      Spawn(manager);
    }
    EquipmentController::Instance->Init();
    Player::Instance->Init();
    Player::Instance->SetTutDone();
    ObjectPooler::Instance->Init();
    Screens().Init();
    Run(0.3);  // The adverts load.
  }

  static UIManager& Screens() { return *UIManager::Instance; }
  static GameplayManager& Game() { return *GameplayManager::Instance; }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine->Frame(kFrame);
  }

  /// A press and a release on the button, through the real hit test.
  void Tap(const ui::Button& button) {
    ui::Canvas::SyncAll();
    const Vec2 at = button.TapArea().Centre();
    Input::Current().Press(0, at);
    Frames();
    Input::Current().Release(0, at);
    Frames();
  }

  /// The back key held for that many seconds of real time.
  void HoldBack(double seconds) {
    Input::Current().SetBackHeld(true);
    Run(seconds);
    Input::Current().SetBackHeld(false);
    Frames();
  }

  /// Watches the advert that is up to its end and closes it; the reward follows.
  void FinishAdvert() {
    ASSERT_NE(AdvertCard::Current(), nullptr);
    Run(AdvertCard::kSeconds + 0.1);
    AdvertCard::Current()->Close();
    Frames(2);
  }

  void SkipAdvert() {
    ASSERT_NE(AdvertCard::Current(), nullptr);
    AdvertCard::Current()->Close();
    Frames(2);
  }

  static std::string Shown(const ui::Text& text) { return text.Shown(); }

  std::filesystem::path folder;
};

}  // namespace orvell
