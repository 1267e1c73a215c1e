/*
 * Drives the on-screen joystick with simulated fingers and checks what it reports, how its base,
 * knob and arrow move, and how the movement adapter listens to it. A press, move or release goes
 * in through the fixture; the result is read from the stick's current sample or from its start,
 * touching and end events. Those events are reached through static calls, so the number of
 * subscribers is part of what is tested. Touches start to steer only after Playing(true) or a
 * started run, which is why most tests begin with one of them.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "gameplay/input/move_control.h"
#include "tests/gameplay/driving_fixture.h"

namespace orvell {
namespace {

using testing::FloatNear;

class JoyStickTest : public DrivingFixture {
 protected:
  /// Counts the three events from now on.
  void CountEvents() {
    // The lambdas write to this fixture's counters through the captured this, with the listener
    // member passed as the owner of the subscriptions.
    JoyStick::On_JoyTouchStart().Add(listener, [this](JoyData) { ++starts; });
    JoyStick::On_JoyTouching().Add(listener, [this](JoyData) { ++updates; });
    JoyStick::On_JoyTouchEnd().Add(listener, [this](JoyData data) { ends.push_back(data); });
  }

  struct Listener : Tracked {};
  Listener listener;
  int starts = 0;
  int updates = 0;
  std::vector<JoyData> ends;
};

void ExpectAt(Vec2 actual, Vec2 expected) {
  EXPECT_THAT(actual.x, FloatNear(expected.x, 0.01F));
  EXPECT_THAT(actual.y, FloatNear(expected.y, 0.01F));
}

TEST_F(JoyStickTest, TheRadiiComeFromTheRingAndTheKnob) {
  EXPECT_FLOAT_EQ(Stick().mRadius, kRadius);
  EXPECT_FLOAT_EQ(Stick().mRadiusSmall, kKnobRadius);

  // Scaling the background scales both radii and the background alike.
  Stick().JoyScaleBG = 200;
  // JoyScaleBG is a percentage: 200 gives a factor of 200 / 100 = 2 on both radii and on the
  // background's local scale.
  Stick().OnValueChange();
  EXPECT_FLOAT_EQ(Stick().mRadius, 2 * kRadius);
  EXPECT_FLOAT_EQ(Stick().mRadiusSmall, 2 * kKnobRadius);
  EXPECT_FLOAT_EQ(Stick().bgParengbgbg->LocalScale().x, 2);
}

TEST_F(JoyStickTest, ATouchPutsTheBaseUnderTheFingerUnlessTheJoystickIsStatic) {
  Playing(true);
  const Vec2 finger{100, -100};
  Press(finger);
  ExpectAt(Base().LocalPosition(), finger);
  // The base has jumped to the finger, so the offset between them is zero and a press alone does
  // not steer.
  EXPECT_FLOAT_EQ(Stick().Data().length, 0);
  Release();
  ExpectAt(Base().LocalPosition(), kRest);

  // The setting is changed between two touches, and the next press must already follow it.
  remote->values["STATIC_JOYSTICK"] = "true";
  Press(kRest + Vec2(30, 0));
  ExpectAt(Base().LocalPosition(), kRest);
  // The finger's offset from the resting base steers.
  EXPECT_FLOAT_EQ(Stick().Data().length, 30);
  // Angles start at straight up and grow clockwise, so a finger to the right of the base reads 90.
  EXPECT_FLOAT_EQ(Stick().Data().angle, 90);
  ExpectAt(Stick().touch->LocalPosition(), {30, 0});
}

TEST_F(JoyStickTest, AFingerFarOffDragsTheBaseBehindItOrOnlyStretchesTheKnob) {
  Playing(true);
  const Vec2 start{0, 0};
  const Vec2 far = start + Vec2(3 * kRadius, 0);

  Press(start);
  Move(far);
  // The finger is three radii out and the base follows until it trails by one, so it ends at 2 *
  // kRadius and the reported length is kRadius.
  ExpectAt(Base().LocalPosition(), far - Vec2(kRadius, 0));
  EXPECT_FLOAT_EQ(Stick().Data().length, kRadius);
  ExpectAt(Stick().touch->LocalPosition(), {kKnobRadius, 0});
  Release();

  remote->values["MOVING_JOYSTICK"] = "false";
  Press(start);
  Move(far);
  ExpectAt(Base().LocalPosition(), start);
  // With the base fixed, the length is the finger's full distance of three radii, while the drawn
  // knob still stops at kKnobRadius.
  EXPECT_FLOAT_EQ(Stick().Data().length, 3 * kRadius);
  ExpectAt(Stick().touch->LocalPosition(), {kKnobRadius, 0});
}

TEST_F(JoyStickTest, OnlyTheVerticalShareIsStretchedAndTheArrowPointsAtTheFinger) {
  Playing(true);
  struct Case {
    Vec2 offset;
    glm::vec3 direction;
    float angle;
  };
  // The direction has length 1 before its z share is multiplied by 1.23: a push of (0, 50) becomes
  // (0, 0, 1.23), while (50, 0) stays (1, 0, 0).
  for (const Case& push : {Case{{0, 50}, {0, 0, 1.23F}, 0}, Case{{50, 0}, {1, 0, 0}, 90},
                           Case{{0, -50}, {0, 0, -1.23F}, 180}, Case{{-50, 0}, {-1, 0, 0}, 270}}) {
    Press({0, 0});
    Move(push.offset);
    EXPECT_THAT(Stick().Data().direction.x, FloatNear(push.direction.x, 1e-5F));
    EXPECT_EQ(Stick().Data().direction.y, 0);
    EXPECT_THAT(Stick().Data().direction.z, FloatNear(push.direction.z, 1e-5F));
    EXPECT_THAT(Stick().Data().angle, FloatNear(push.angle, 0.01F));
    // The arrow's rotation runs opposite to the angle: a push to the right has angle 90 and turns
    // the arrow to -90.
    EXPECT_THAT(Stick().direction->LocalRotation(), FloatNear(-push.angle, 0.01F));
    Release();
  }
  // Let go, the arrow and the knob are back at rest.
  EXPECT_EQ(Stick().direction->LocalRotation(), 0);
  ExpectAt(Stick().touch->LocalPosition(), {0, 0});
}

TEST_F(JoyStickTest, TheBaseCentrePointsNowhere) {
  Playing(true);
  remote->values["STATIC_JOYSTICK"] = "true";
  // A press exactly on the resting base leaves a zero offset, which has no direction to normalise;
  // the sample must be plain zeros and not NaN.
  Press(kRest);
  EXPECT_EQ(Stick().Data().direction, glm::vec3(0));
  EXPECT_EQ(Stick().Data().length, 0);
}

TEST_F(JoyStickTest, ASecondFingerIsIgnoredWhileTheFirstSteers) {
  Playing(true);
  CountEvents();
  Press({0, 0}, 0);
  Move({40, 0}, 0);
  const JoyData steering = Stick().Data();

  // Finger 1 goes through a whole press, move and release while finger 0 holds the stick; none of
  // it may change the sample, the owner or the end count.
  Press({-100, 100}, 1);
  Move({-100, 200}, 1);
  Release(1);
  EXPECT_EQ(Stick().mTouchID, 0);
  EXPECT_EQ(Stick().Data().direction, steering.direction);
  EXPECT_TRUE(ends.empty());

  Release(0);
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(ends.size(), 1U);
  // The end carries the last sample.
  EXPECT_EQ(ends[0].direction, steering.direction);
  // -1 stands for no finger, since 0 is a valid finger id.
  EXPECT_EQ(Stick().mTouchID, -1);
}

TEST_F(JoyStickTest, TouchesOutsideARunAreIgnoredButLiftingIsHeardInAnyState) {
  CountEvents();
  Press({0, 0});
  Move({50, 0});
  EXPECT_EQ(starts + updates, 0);
  EXPECT_EQ(Stick().mTouchID, -1);
  Release();
  // This finger was never accepted, so lifting it must not send an end without a start.
  EXPECT_TRUE(ends.empty());

  Playing(true);
  Press({0, 0});
  Move({50, 0});
  Playing(false);  // Paused with the finger down.
  const int updatesBefore = updates;
  Move({0, 50});
  EXPECT_EQ(updates, updatesBefore);
  // The pause drops moves but not the lift; otherwise the stick would stay bound to a finger that
  // is gone.
  Release();
  ASSERT_EQ(ends.size(), 1U);
  ExpectAt(Base().LocalPosition(), kRest);
  EXPECT_EQ(Stick().canvasGroup->Alpha(), 1);
}

TEST_F(JoyStickTest, EveryRunStartAndRevivalRegistersOneAdapterAndEveryEndRemovesIt) {
  const auto adapters = [] {
    return std::vector{JoyStick::On_JoyTouchStart().Count(), JoyStick::On_JoyTouching().Count(),
                       JoyStick::On_JoyTouchEnd().Count()};
  };
  using Counts = std::vector<int>;
  Movement().Init();  // Run start.
  EXPECT_EQ(adapters(), Counts({1, 1, 1}));
  Movement().Stop();  // Destroyed.
  EXPECT_EQ(adapters(), Counts({0, 0, 0}));
  Movement().Init();  // Revived.
  // A second Init without a Stop between must not subscribe twice, or each touch would be handled
  // two times.
  Movement().Init();
  EXPECT_EQ(adapters(), Counts({1, 1, 1}));
  Movement().Stop();  // Destroyed, then the run ends.
  Movement().Stop();
  EXPECT_EQ(adapters(), Counts({0, 0, 0}));
  EXPECT_FALSE(Movement().IsInitialize);
}

TEST_F(JoyStickTest, AFingerHeldThroughARevivalSteersOnlyOnceItIsPutDownAgain) {
  StartRun();
  Press({0, 0});
  Move({50, 0});
  Movement().Stop();
  Movement().Init();
  // After the revival the finger sends moves but no new press, and a move alone must not count as
  // touching.
  Move({60, 0});
  EXPECT_FALSE(Movement().IsTouching());
  Release();
  Press({0, 0});
  EXPECT_TRUE(Movement().IsTouching());
}

TEST_F(JoyStickTest, TheAdapterKeepsTheSampleFromStartToEnd) {
  MoveControl control;
  control.RegisterJoyEvent();
  int moves = 0;
  control.Moving = [&moves] { ++moves; };
  Playing(true);
  Press({0, 0});
  // The press itself gives the first sample, before any physics step.
  EXPECT_TRUE(control.bTouchMove);
  Move({0, 40});
  // The joystick keeps its vertical share in z; the adapter hands it on in y, with the 1.23
  // stretch kept.
  EXPECT_EQ(control.Direction(), glm::vec3(0, 1.23F, 0));
  EXPECT_FLOAT_EQ(control.Angle(), 0);
  Release();
  EXPECT_FALSE(control.bTouchMove);
  EXPECT_EQ(control.Direction(), glm::vec3(0));
  // One call comes from the press and one from the move; the release adds none.
  EXPECT_EQ(moves, 2);

  control.RemoveJoyEvent();
  // Removing the events also empties the Moving callback, which here refers to a local counter.
  EXPECT_FALSE(control.Moving);
  Press({0, 0});
  EXPECT_FALSE(control.bTouchMove);
}

TEST(JoyDataTest, RevertingTurnsItRoundAndAnAngleGivesItsDirection) {
  JoyData data;
  data.UpdateDirectionByAngle(90);
  EXPECT_THAT(data.direction.x, FloatNear(1, 1e-6F));
  EXPECT_THAT(data.direction.z, FloatNear(0, 1e-6F));
  data.Revert();
  EXPECT_FLOAT_EQ(data.angle, 270);
  EXPECT_THAT(data.direction.x, FloatNear(-1, 1e-6F));
  data.Revert();
  // Each turn adds 180 and wraps at 360: 90 becomes 270, then 450 becomes 90 again.
  EXPECT_FLOAT_EQ(data.angle, 90);
}

}  // namespace
}  // namespace orvell
