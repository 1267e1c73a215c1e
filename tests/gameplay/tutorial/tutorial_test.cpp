#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/player.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "screens/framework/popup_tut.h"
#include "tests/screens/home_fixture.h"

namespace orvell {
namespace {

/// A first start of the game as it ships, tutorial and all.
class TutorialTest : public HomeFixture {
 protected:
  static std::shared_ptr<const Content> ShippedContent() {
    static std::shared_ptr<const Content> read = std::make_shared<const Content>(
        Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content"), ORVELL_ASSET_DIR);
    return read;
  }

  void FirstStart(std::uint64_t seed = 1) {
    engine.reset();
    engine.emplace(EngineSetup{.content = ShippedContent(), .dataFolder = folder, .seed = seed, .utc = kNoon});
    InstallLocalServices();
    Scene::Current().Load(0);
    Run(0.3);
  }

  static TutorialController& Tutorial() { return *TutorialController::Instance; }
  static PopupTut& Overlay() { return *Tutorial().popupTut; }
  static bool MessageUp() { return Overlay().IsOpen(); }
  static std::string Message() { return Overlay().textTutorial->Shown(); }

  /// Taps the message away; time runs again.
  void Dismiss() {
    ASSERT_TRUE(MessageUp());
    TapNamed("buttonOverlay");
    Run(0.1);
  }

  void TapToPlay() {
    TapNamed("TapToPlay");
    Run(TutorialController::kFirstStepSeconds + 0.1);
  }
};

TEST_F(TutorialTest, AFirstStartWaitsForATapThenTeachesStepByStepWithTheRunStoppedUnderEachMessage) {
  FirstStart();
  EXPECT_FALSE(Home().IsOpen());
  EXPECT_TRUE(Shown(*Tutorial().popupTaptoPlay));
  EXPECT_EQ(EnemySpawner::Instance->CurrentEnemy(), 0);

  TapToPlay();
  ASSERT_TRUE(MessageUp());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Message(), "Drag anywhere to drive.");
  EXPECT_TRUE(SkillController::Instance->dicStringCurrentSkill.contains("Machine_Gun")) << "the gun comes first";
  Dismiss();
  EXPECT_EQ(Message(), "Your gun aims and fires by itself.");
  Dismiss();
  EXPECT_EQ(Time::Scale(), 1);

  // The first enemy comes inside the screen, with another outside it, and the message points at it.
  Run(0.6);
  ASSERT_TRUE(MessageUp());
  EXPECT_EQ(Message(), "Here comes an enemy. Keep your distance!");
  EXPECT_EQ(EnemySpawner::Instance->CurrentEnemy(), 2);
  Dismiss();
  EXPECT_FALSE(MessageUp());
}

TEST_F(TutorialTest, TheFirstEnemysMessageLeavesTheVehicleTheDisplayAndTheJoystickClearAndItsHandPointsAtTheEnemy) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    FirstStart(seed);
    TapToPlay();
    Dismiss();
    Dismiss();
    Run(0.6);
    ASSERT_EQ(Message(), "Here comes an enemy. Keep your distance!");
    // The vehicle's body, half a world unit around its middle, as the screen shows it.
    const Camera& camera = *Camera::Main();
    const Vec2 vehicle = Player::Instance->Position();
    const Vec2 corner = camera.WorldToCanvas(vehicle - Vec2(0.5F));
    const Vec2 opposite = camera.WorldToCanvas(vehicle + Vec2(0.5F));
    const Bounds body{glm::min(corner, opposite), glm::max(corner, opposite)};
    const ui::RectTransform& hand = *Overlay().handPoint->Get<ui::RectTransform>();
    EXPECT_FALSE(Overlay().rectTut->CanvasBounds().Overlaps(body));
    EXPECT_FALSE(hand.CanvasBounds().Overlaps(body));
    // Nor does it cover the display or the joystick.
    ASSERT_FALSE(Tutorial().keepClear.empty());
    for (const Handle<ui::RectTransform>& part : Tutorial().keepClear) {
      EXPECT_FALSE(Overlay().rectTut->CanvasBounds().Overlaps(part->CanvasBounds())) << part->Object().name;
    }
    // The fingertip, at the top of the hand, 0.35 of its width from the left, is where the enemy came, but for the
    // hand's own bob.
    const std::array<Vec2, 4> hold = hand.CanvasCorners();
    const Vec2 tip = hold[0] + (hold[1] - hold[0]) * 0.35F;
    const Vec2 enemy = Overlay().childRect->CanvasBounds().Centre();
    EXPECT_NEAR(tip.x, enemy.x, 6);
    EXPECT_NEAR(tip.y, enemy.y, 6);
  }
}

TEST_F(TutorialTest, EventsThatComeOutOfTurnShowNothingAndStopNothing) {
  FirstStart();
  TapToPlay();
  Dismiss();
  Dismiss();
  Run(0.6);
  Dismiss();  // The first enemy's.
  for (const std::string_view early : {Constant::TUT_ON_THIRD_LEVEL_REACH, Constant::TUT_ON_FIRST_SKILL_MAX,
                                       Constant::TUT_ON_LEVEL_TUT_END, Constant::TUT_ON_UI_INIT_DONE}) {
    Events::Emit(early);
    Frame();
    EXPECT_FALSE(MessageUp()) << early;
    EXPECT_EQ(Time::Scale(), 1) << early;
  }
}

TEST_F(TutorialTest, LosingTheTutorialEndsItForGoodAndLeavesTimeRunning) {
  FirstStart();
  TapToPlay();
  ASSERT_TRUE(MessageUp());
  Events::Emit(Constant::TUT_ON_QUIT_TUT);
  Run(0.5);
  EXPECT_FALSE(MessageUp());
  EXPECT_TRUE(Saved().IsPlayTut);
  EXPECT_NE(Time::Scale(), 0);

  // The next start opens the home screen.
  FirstStart();
  Run(UiHome::kSplashSeconds + 0.5);
  EXPECT_TRUE(Home().IsOpen());
  EXPECT_FALSE(Shown(*Tutorial().popupTaptoPlay));
}

TEST_F(TutorialTest, TheLastMessageComesAtHomeAndItsTapEndsTheTutorial) {
  FirstStart();
  TapToPlay();
  Dismiss();
  Dismiss();
  Run(0.6);
  Dismiss();
  // The gun falls silent, so that no kill of its own, and no level-up, comes between the events sent here.
  SkillController::Instance->StopAction();
  // Each event in its turn shows its message.
  for (const std::string_view event :
       {Constant::TUT_ON_FIRST_ENEMY_DIE, Constant::TUT_ON_FIRST_LEVEL_REACH, Constant::TUT_ON_SECONDS_LEVEL_REACH,
        Constant::TUT_ON_THIRD_LEVEL_REACH, Constant::TUT_ON_FIRST_SKILL_MAX, Constant::TUT_ON_LEVEL_TUT_END}) {
    const int before = Tutorial().CurrentId();
    Events::Emit(event);
    Run(2.5);
    EXPECT_EQ(Tutorial().CurrentId(), before + 1) << event;
    Dismiss();
  }
  Run(2.5);
  EXPECT_EQ(GameplayManager::Instance->State(), GameState::Pause) << "the win popup is up";
  Events::Emit(Constant::TUT_ON_UI_INIT_DONE);
  Run(0.5);
  EXPECT_EQ(Message(), "Spend your coins on upgrades, then play the next zone.");
  EXPECT_FALSE(Saved().IsPlayTut);
  Dismiss();
  EXPECT_TRUE(Saved().IsPlayTut);
  EXPECT_FALSE(MessageUp());
}

}  // namespace
}  // namespace orvell
