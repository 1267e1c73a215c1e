#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/player.h"
#include "gameplay/input/joy_stick.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/run/gameplay_manager.h"
#include "tests/support/fixed_remote_config.h"

namespace orvell {

/// The shipped content with the vehicle and the joystick on a screen of the test's own, started as the game starts.
/// The test says whether a run is being played and how the remote switches stand.
class DrivingFixture : public testing::Test {
 protected:
  static constexpr std::string_view kTemplates = R"(
TestGame:
  children:
    Equipment: {EquipmentController: {dataBaseEquipment: equipment}}
    Pooler: {extends: Pool}
    Run: {GameplayManager: {}}
    Vehicle:
      Player: {}
      CarController: {dataVehicle: vehicles}
      TankMovement: {}
      children:
        playerBody: {}
    Screen:
      Canvas: {}
      children:
        Joystick: {extends: Joystick}
)";

  /// Canvas units of the shipped joystick: the ring's radius, and how far the knob's centre may go.
  static constexpr float kRadius = 75;
  static constexpr float kKnobRadius = 75 - 34;
  /// Where the base rests, from the screen's middle, y up.
  static constexpr Vec2 kRest{0, -250};

  void SetUp() override {
    Content::Files files = Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content");
    files["templates/driving_test.yaml"] = std::string(kTemplates) + extraTemplates;
    content = std::make_shared<const Content>(std::move(files), ORVELL_ASSET_DIR);
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    remote = &UseFixedRemoteConfig();
    Instantiate(*content->FindTemplate("TestGame"));
    EquipmentController::Instance->Init();
    Player::Instance->Init();
    Run(1);
  }

  void TearDown() override { engine.reset(); }

  void Run(int frames) {
    // One physics step a frame.
    for (int i = 0; i < frames; ++i) engine->Frame(0.02);
  }

  /// A point of the screen, given from its middle with y up, as the joystick's units are.
  static Vec2 Screen(Vec2 local) { return {270 + local.x, 480 - local.y}; }
  void Press(Vec2 local, int finger = 0) {
    Input::Current().Press(finger, Screen(local));
    Run(1);
  }
  void Move(Vec2 local, int finger = 0) {
    Input::Current().Move(finger, Screen(local));
    Run(1);
  }
  void Release(int finger = 0) {
    Input::Current().Release(finger, Vec2(0));
    Run(1);
  }

  static JoyStick& Stick() { return *Scene::Current().Root().GetInChildren<JoyStick>(); }
  static SceneObject& Base() { return *Stick().child; }
  static SceneObject& Vehicle() { return Player::Instance->Object(); }
  static TankMovement& Movement() { return *Vehicle().Get<TankMovement>(); }
  static CarVisualize& Visual() { return *CarController::Instance->CurrentVisual(); }

  /// As run control starts a run: the vehicle drives and the visual stops bobbing.
  void StartRun() {
    Playing(true);
    Movement().Init();
    Visual().InitVisual();
  }

  /// The remote switches, such as "STATIC_JOYSTICK", as texts.
  FixedRemoteConfig* remote = nullptr;
  /// Run control's state: a run being played, or paused.
  static void Playing(bool played) {
    GameplayManager::Instance->SetState(played ? GameState::Gameplay : GameState::Pause);
  }
  std::string extraTemplates;
  std::shared_ptr<const Content> content;
  std::optional<Engine> engine;
};

}  // namespace orvell
