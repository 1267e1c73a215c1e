/*
 * Drives the vehicle with a simulated finger on the joystick and checks distance, sprite
 * mirroring, track animation and the pinned turret. A finger is pressed, moved and held while
 * steps run, then released so that the next drive starts from a fresh touch.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/gameplay/driving_fixture.h"

namespace orvell {
namespace {

using testing::FloatNear;

class TankMovementTest : public DrivingFixture {
 protected:
  /// How far the vehicle goes in `steps` physics steps with the finger held at `offset` from where it came down.
  Vec2 Drive(Vec2 offset, int steps) {
    Press({0, 0});
    Move(offset);
    // Read after the finger has moved, so that only the steps run next are measured.
    const Vec2 from = Vehicle().Position();
    Run(steps);
    const Vec2 travelled = Vehicle().Position() - from;
    Release();
    return travelled;
  }

  static float StepTravel() { return Time::kStep * Player::Instance->MoveSpeed(); }
};

// The knob gives a direction, not a speed: pushed 5 or 60 it covers the same ground. One step of
// travel is allowed as tolerance. Upward the way is about 1.23 times as long, 12.3 units where
// driving right makes 10.
TEST_F(TankMovementTest, EachStepDrivesAtTheMoveSpeedWhateverHowFarTheKnobIsPushed) {
  StartRun();
  ASSERT_GT(Player::Instance->MoveSpeed(), 0);
  const Vec2 right = Drive({60, 0}, 50);
  EXPECT_THAT(right.x, FloatNear(50 * StepTravel(), StepTravel()));
  EXPECT_THAT(right.y, FloatNear(0, 1e-5F));

  const Vec2 nudged = Drive({5, 0}, 50);
  EXPECT_THAT(nudged.x, FloatNear(right.x, StepTravel()));

  // The vertical share alone is stretched.
  const Vec2 up = Drive({0, 60}, 50);
  EXPECT_THAT(up.y / right.x, FloatNear(1.23F, 0.03F));
}

TEST_F(TankMovementTest, NothingDrivesBetweenRunsWhilePausedOrFromTheBaseCentre) {
  Movement().Init();
  EXPECT_EQ(Drive({60, 0}, 10), Vec2(0));  // Between runs.

  Playing(true);
  Press({0, 0});
  Move({60, 0});
  Playing(false);  // Paused with the finger down.
  const Vec2 held = Vehicle().Position();
  Run(10);
  EXPECT_EQ(Vehicle().Position(), held);
  Release();

  // The run is on again here, so it is the touch at the centre of the fixed base, which gives no
  // direction, that keeps the vehicle still.
  Playing(true);
  remote->values["STATIC_JOYSTICK"] = "true";
  Press(kRest);
  Run(10);
  EXPECT_EQ(Vehicle().Position(), held);
  Release();

  // The run still counts as playing; Stop() alone must hold the vehicle.
  Movement().Stop();
  EXPECT_EQ(Drive({60, 0}, 10), Vec2(0));  // Destroyed, or the run over.
}

TEST_F(TankMovementTest, DrivingRunsTheTracksAndMirrorsTheBodyTowardTheWay) {
  StartRun();
  Press({0, 0});
  Move({60, 0});
  EXPECT_EQ(Visual().charAnim->CurrentState(), "Run");
  // The art faces left.
  EXPECT_TRUE(Visual().iconCar->flipX);
  // The finger swings over without being lifted, so the mirroring has to follow a change of
  // direction within one touch.
  Move({-60, 0});
  EXPECT_FALSE(Visual().iconCar->flipX);
  Release();
  EXPECT_EQ(Visual().charAnim->CurrentState(), "Idle");
}

// The turret's rotation is the driving angle less 180, give or take a full turn: up is 90 - 180 =
// -90, right is 0 - 180 = -180, left is 180 - 180 = 0, written as -360. Directions are compared
// rather than angles, so a full turn makes no difference. Only driving right flips the gun's
// sprite.
TEST_F(TankMovementTest, APinnedTurretTurnsWithTheDrivingAndStaysUpright) {
  StartRun();
  CarVisualize& visual = Visual();
  visual.pinGun = true;
  struct Case {
    Vec2 offset;
    float rotation;
    bool upsideDown;
  };
  for (const Case& way : {Case{{0, 60}, -90, false}, Case{{60, 0}, -180, true}, Case{{-60, 0}, -360, false},
                          Case{{0, -60}, -270, false}}) {
    Press({0, 0});
    Move(way.offset);
    EXPECT_THAT(Distance(visual.rotateBase->Right(), DirectionOf(way.rotation)), FloatNear(0, 1e-4F));
    EXPECT_EQ(visual.iconGun->flipY, way.upsideDown);
    Release();
  }
  // Pinned, it does not aim at the target when firing.
  const float pinned = visual.rotateBase->Rotation();
  Player::Instance->Target = Vehicle().Position() + Vec2(0, 5);
  CarController::Instance->UseWeapon(0);
  EXPECT_EQ(visual.rotateBase->Rotation(), pinned);
}

}  // namespace
}  // namespace orvell
