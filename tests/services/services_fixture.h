/*
 * Builds a small game around the services' root for the service tests: a temporary data folder,
 * content made in memory, an engine with a fixed seed and clock, and the local services. A test
 * writes its files, calls `Start`, then advances time with `Run` and looks at the managers, the
 * local services or the event file. The static accessors reach through `SDKKVManager::Instance`
 * and `PlatformServices::Current()`, so they need a started game.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "services/firebase_manager.h"
#include "services/platform_services.h"
#include "services/sdk_kv_manager.h"
#include "services/standins/advert_card.h"
#include "services/standins/local_analytics.h"
#include "services/standins/local_mediation.h"
#include "services/standins/local_remote_config.h"
#include "services/standins/local_services.h"

namespace orvell {

/// A game with the services' root and their local stand-ins, in a data folder of its own. Each test writes the
/// files that it needs there before `Start`.
class ServicesFixture : public testing::Test {
 protected:
  /// 2027-01-01 12:00:00 UTC.
  static constexpr std::chrono::sys_seconds kNoon{std::chrono::seconds(1798804800)};

  void SetUp() override {
    // Process id and test name together keep parallel tests apart; what an earlier run left under
    // the same name is cleared first.
    folder = std::filesystem::temp_directory_path() / ("orvell-services-" + std::to_string(::getpid()) + "-" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }

  void TearDown() override {
    // The engine goes before its folder, so nothing is still using the files when they are
    // removed.
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  void Write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

  /// `fields` replace those of a component of the root's template, as {{"AppOpenAdManager", "_defaultActiveAOA:
  /// true"}}.
  void Start(const std::map<std::string, std::string>& fields = {}, bool spawnRoot = true) {
    // Lets a test call this again in a loop: the old engine is gone before the new one is built,
    // while the folder and its files stay.
    engine.reset();
    Content::Files files;
    files["settings.yaml"] = "sortingLayers: [Default, UI]\ncontactLayers: {Default: []}\nscenes: []\n";
    std::string root = "Services:\n";
    for (const char* component : {"SDKKVManager", "AdsManager", "ISMediationController", "FirebaseManager",
                                  "AppFlyerManager", "AppOpenAdManager"}) {
      const auto given = fields.find(component);
      // A component without an entry gets empty braces and so its defaults. With the example
      // above, the last line becomes `AppOpenAdManager: {_defaultActiveAOA: true}`.
      root += std::string("  ") + component + ": {" + (given != fields.end() ? given->second : "") + "}\n";
    }
    files["templates/services.yaml"] = root;
    content = std::make_shared<const Content>(files, "");
    engine.emplace(EngineSetup{.content = content, .dataFolder = folder, .seed = 1, .utc = kNoon});
    // Has to come before the root, whose components use the platform services as they start.
    InstallLocalServices();
    if (spawnRoot) SpawnRoot();
  }

  SceneObject& SpawnRoot() { return Instantiate(*content->FindTemplate("Services")); }

  void Run(double seconds, int fps = 60) {
    // Rounded, so that a product just under a whole number does not lose a frame: 0.1 s at 60
    // frames a second gives 6.
    for (long i = std::lround(seconds * fps); i > 0; --i) engine->Frame(1.0 / fps);
  }

  /// Runs until the analytics service has started, with its readiness answered at once.
  void RunUntilAnalyticsStarts() {
    // Gives up after 600 frames, which is 10 s of game time, so a service that never starts fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 600 && !Firebase().FirebaseInitialized(); ++i) {
      engine->Frame(1.0 / 60);
      // Lets the worker's answer in before the next frame, so that the result does not depend on
      // thread timing.
      AnalyticsStandIn().Settle();
      RemoteConfig().Settle();
    }
    ASSERT_TRUE(Firebase().FirebaseInitialized());
    Run(0.6);  // The fetch.
    // The fetch also finishes outside the frame, so its result is let in before the test reads any
    // value.
    RemoteConfig().Settle();
  }

  static AdsManager& Ads() { return *SDKKVManager::Instance->AdsManager(); }
  static FirebaseManager& Firebase() { return *SDKKVManager::Instance->FirebaseManager(); }
  // Throws `std::bad_cast` if the installed service is not the local one; the two accessors below
  // do the same.
  static LocalMediation& Mediation() { return dynamic_cast<LocalMediation&>(*PlatformServices::Current().mediation); }
  static LocalAnalytics& AnalyticsStandIn() {
    return dynamic_cast<LocalAnalytics&>(*PlatformServices::Current().analytics);
  }
  static LocalRemoteConfig& RemoteConfig() {
    return dynamic_cast<LocalRemoteConfig&>(*PlatformServices::Current().remoteConfig);
  }

  /// Taps the advert's close button as a finger would.
  void TapClose() {
    AdvertCard* card = AdvertCard::Current();
    ASSERT_NE(card, nullptr);
    const Vec2 at = card->Object().Find("AdvertClose")->Get<ui::RectTransform>()->CanvasBounds().Centre();
    // Press and release at the same point but in separate frames, so the interface sees both
    // halves of the tap. Frames still run while an advert pauses the game.
    Input::Current().Press(0, at);
    engine->Frame(1.0 / 60);
    Input::Current().Release(0, at);
    engine->Frame(1.0 / 60);
  }

  /// The lines of `events.jsonl` of that event name and service; all of them for empty ones.
  std::vector<nlohmann::json> Events(const std::string& name = "", const std::string& service = "") const {
    std::vector<nlohmann::json> found;
    // A file that was never created yields no lines, so an empty result also covers a game that
    // logged nothing.
    std::ifstream in(folder / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if ((name.empty() || event["event"] == name) && (service.empty() || event["service"] == service)) {
        found.push_back(std::move(event));
      }
    }
    return found;
  }

  std::filesystem::path folder;
  std::shared_ptr<const Content> content;
  // Declared last and so destroyed first, before the content it was given.
  std::optional<Engine> engine;
};

}  // namespace orvell
