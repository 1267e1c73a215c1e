#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/events.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/player.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/ui_home.h"
#include "screens/home/ui_home_setting.h"
#include "screens/home/ui_popup_endless.h"
#include "screens/home/ui_popup_more_games.h"
#include "services/sdk_kv_manager.h"
#include "services/standins/local_services.h"
#include "tests/services/services_fixture.h"

namespace orvell {

/// The home screen and its popups as the game ships them, over the managers of the profile, run control, the zone
/// map and the services' local stand-ins, in a data folder of the test's own.
class HomeFixture : public ServicesFixture {
 protected:
  /// The shipped content without the first run's tutorial, where the home screen's own tests start; read once, as
  /// reading the atlases takes a while.
  static std::shared_ptr<const Content> GameContent() {
    static std::shared_ptr<const Content> read = std::make_shared<const Content>(GameFiles(), ORVELL_ASSET_DIR);
    return read;
  }

  /// The files of `GameContent`, for a test that changes a record of its own before it reads them.
  static Content::Files GameFiles() {
    Content::Files files = Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content");
    std::string& scene = files.at("scenes/home.yaml");
    const std::string_view after = "        uiHome: Home\n";
    const std::size_t at = scene.find(after);
    if (at == std::string::npos) throw std::logic_error("the home scene has changed");
    scene.insert(at + after.size(), "        playTut: false\n");
    return files;
  }

  /// A launch of the game's scene, through its start-up, which opens the home screen.
  void Launch() {
    engine.reset();
    engine.emplace(EngineSetup{.content = content, .dataFolder = folder, .seed = 1, .utc = kNoon});
    InstallLocalServices();
    Scene::Current().Load(0);
    Run(0.3);
  }

  /// The home screen shown afresh and opened.
  void ShowHome() {
    Home().Hide();
    Run(0.3);
    Home().Show();
    Run(0.3);
  }

  /// A later launch, which asks no consent, with the home screen open and its splash gone.
  void LaunchHome() {
    Launch();
    Application::Encrypted().SetBool(Constant::GDPR_SHOWED, true);
    Run(UiHome::kSplashSeconds);
  }

  void Frame() { engine->Frame(1.0 / 60); }
  /// A tick of the clock's, at once.
  void Tick() {
    Events::Emit(Constant::TIMER_TICK_EVENT);
    Frame();
  }
  /// Taps a button through the real hit test: one that is hidden or covered cannot be tapped.
  void Tap(const ui::Button* button) {
    ASSERT_NE(button, nullptr);
    for (const ui::TappableButton& tappable : ui::TappableButtons()) {
      if (tappable.button != button) continue;
      const Vec2 at = tappable.area.Centre();
      Input::Current().Press(0, at);
      Frame();
      Input::Current().Release(0, at);
      Frame();
      return;
    }
    ADD_FAILURE() << button->Object().name << " cannot be tapped now";
  }
  /// Taps the button of that object's name, as `Tap` does.
  void TapNamed(std::string_view name) {
    for (const ui::TappableButton& tappable : ui::TappableButtons()) {
      if (tappable.name == name) return Tap(tappable.button);
    }
    ADD_FAILURE() << name << " cannot be tapped now";
  }
  static bool Tappable(const ui::Button* button) {
    for (const ui::TappableButton& tappable : ui::TappableButtons()) {
      if (tappable.button == button) return true;
    }
    return false;
  }

  static UiHome& Home() { return *Find<UiHome>("Home"); }
  static UIHomeSetting& Settings() { return *Find<UIHomeSetting>("HomeSetting"); }
  static UIPopupEndless& Endless() { return *Find<UIPopupEndless>("PopupEndless"); }
  static UIPopupMoreGames& MoreGames() { return *Find<UIPopupMoreGames>("PopupMoreGames"); }
  static UIBase& Rate() { return *Find<UIBase>("PopupRate"); }
  static UIManager& Screens() { return *UIManager::Instance; }
  static Player& ThePlayer() { return *Player::Instance; }
  static DataPlayer& Profile() { return Player::Instance->playerData; }
  /// The profile as the store holds it.
  static DataPlayer Saved() {
    return DataPlayer::FromJson(Application::Encrypted().GetString(Constant::PLAYER_DATA)).value();
  }
  static GameplayManager& TheRun() { return *GameplayManager::Instance; }
  static bool Shown(const SceneObject& object) { return object.IsActiveInScene(); }
  static bool Shown(const Component& part) { return part.Object().IsActiveInScene(); }
  static const std::string& TextOf(const ui::Text& text) { return text.Shown(); }

  template <class T>
  static T* Find(std::string_view name) {
    SceneObject* object = Player::Instance->Object().Parent()->Find(name);
    return object != nullptr ? object->Get<T>() : nullptr;
  }

  /// What `Launch` plays; a test may set its own before it launches.
  std::shared_ptr<const Content> content = GameContent();
};

}  // namespace orvell
