#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/content/content.h"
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
#include "tests/foundation/profile_fixture.h"

namespace orvell {

/// The game's screens over its managers, profile, run control and local services, on the shipped content and the
/// art that the build made. Each test has a data folder of its own.
class ScreensFixture : public ProfileFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  /// Run control, beside the profile's managers (`kTemplates`).
  static constexpr std::string_view kRun = R"(
Run: {GameplayManager: {}, TimerSystem: {}}
)";

  /// The shipped content without its scenes, which would spawn what the tests spawn by name.
  static Content::Files Files(const std::string& more) {
    Content::Files files;
    for (auto& [path, text] : Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content")) {
      if (!path.starts_with("scenes/")) files[path] = std::move(text);
    }
    std::string& settings = files.at("settings.yaml");
    settings = settings.substr(0, settings.find("\nscenes:")) + "\nscenes: []\n";
    files["templates/screens_test.yaml"] = std::string(kTemplates) + std::string(kRun) + more;
    return files;
  }

  ScreensFixture() { assetFolder = ORVELL_ASSET_DIR; }

  void SetUp() override {
    KeepSavesOnDisk();
    std::filesystem::create_directories(dataFolder);
    std::ofstream(dataFolder / "services.yaml")
        << "adverts:\n  rewarded: {load: fills, loadSeconds: 0.1}\n  interstitial: {load: fills, loadSeconds: 0.1}\n"
           "  banner: {load: never}\n  appOpen: {load: never}\n";
  }

  /// The game up to its start-up, with the tutorial done, and `more` templates of the test's own. The content is
  /// read once for each set, as reading the atlases takes a while.
  void StartScreens(const std::string& more = "") {
    static std::map<std::string, std::shared_ptr<const Content>> read;
    std::shared_ptr<const Content>& shared = read[more];
    if (!shared) shared = std::make_shared<const Content>(Files(more), assetFolder);
    engine.reset();
    content = shared;
    engine.emplace(EngineSetup{.content = content, .dataFolder = dataFolder, .seed = 1});
    InstallLocalServices();
    for (const char* manager :
         {"Pool", "Sound", "CameraRig", "Sprites", "Services", "Game", "Run", "Skills", "ScreenManager"}) {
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
};

}  // namespace orvell
