/*
 * Feeds mouse, finger, back key and window events to a WindowInput and checks what the game then
 * sees through Input and Application. Events arrive in pixels between two calls of BeginPump, and
 * the letterbox given there turns them into canvas units. Frame ends such a round: it begins the
 * input's frame, reads the result and opens the next pump.
 */
#include "engine/platform/window_input.h"

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/input/input.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;
using Touch = WindowInput::Touch;

// Allows a small difference in position, since a point goes from canvas to pixels and back in
// floats.
MATCHER_P3(Pointer, kind, finger, position, "") {
  return arg.kind == kind && arg.finger == finger && Distance(arg.position, position) < 1e-3F;
}

/// A window of 1080 by 1080 pixels, in which the canvas stands at 1.125 pixels to the unit, with bars of 236.25 pixels
/// left and right.
class WindowInputTest : public EngineFixture {
 protected:
  void SetUp() override {
    Start();
    window.BeginPump(box);
  }

  /// What the frame that follows the events sees; then the next pump begins.
  std::vector<PointerEvent> Frame() {
    // Input has to begin its frame before its state is read. The events are copied out, so the
    // list returned does not depend on the next pump.
    Input::Current().BeginFrame();
    backHeld = Input::Current().IsBackHeld();
    std::vector<PointerEvent> events = Input::Current().Events();
    window.BeginPump(box);
    return events;
  }

  Vec2 Pixels(Vec2 canvas) const { return box.ToPixels(canvas); }

  Letterbox box = Letterbox::Fit({1080, 1080});
  WindowInput window;
  bool backHeld = false;
};

TEST_F(WindowInputTest, TheMouseIsFingerZeroAndOnlyDragsWhileHeld) {
  window.MouseMoved(Pixels({10, 10}));
  window.MouseButton(true, Pixels({100, 200}));
  window.MouseMoved(Pixels({110, 220}));
  window.MouseButton(true, Pixels({110, 220}));  // Said twice, it still counts once.
  window.MouseButton(false, Pixels({120, 240}));
  window.MouseMoved(Pixels({130, 250}));
  EXPECT_THAT(Frame(), ElementsAre(Pointer(Kind::Press, 0, Vec2(100, 200)), Pointer(Kind::Move, 0, Vec2(110, 220)),
                                   Pointer(Kind::Release, 0, Vec2(120, 240))));
  // A press outside the canvas is passed on, not dropped or clamped: x becomes -236.25 / 1.125 =
  // -210 and y becomes 540 / 1.125 = 480.
  window.MouseButton(true, {0, 540});  // In the bar, left of the canvas.
  EXPECT_THAT(Frame(), ElementsAre(Pointer(Kind::Press, 0, Vec2(-236.25F / 1.125F, 480))));
}

TEST_F(WindowInputTest, FingersTakeTheLowestFreeNumberForAsLongAsTheyTouch) {
  window.Finger(Touch::Down, 901, Pixels({1, 1}));
  window.Finger(Touch::Down, 902, Pixels({2, 2}));
  window.Finger(Touch::Up, 901, Pixels({3, 3}));
  // Finger 901 gave up number 1 just before, so 903 gets it while 902 keeps 2. Numbers for touches
  // start at 1, as 0 is the mouse.
  window.Finger(Touch::Down, 903, Pixels({4, 4}));
  window.Finger(Touch::Moved, 902, Pixels({5, 5}));
  window.Finger(Touch::Moved, 904, Pixels({6, 6}));  // Never seen going down.
  EXPECT_THAT(Frame(), ElementsAre(Pointer(Kind::Press, 1, Vec2(1)), Pointer(Kind::Press, 2, Vec2(2)),
                                   Pointer(Kind::Release, 1, Vec2(3)), Pointer(Kind::Press, 1, Vec2(4)),
                                   Pointer(Kind::Move, 2, Vec2(5))));
}

TEST_F(WindowInputTest, ABackKeyTappedBetweenTwoFramesIsHeldForOne) {
  window.BackKey(true);
  // The release comes before any frame has seen the press, which must still show for one frame.
  window.BackKey(false);
  Frame();
  EXPECT_TRUE(backHeld);
  Frame();
  EXPECT_FALSE(backHeld);
  window.BackKey(true);
  Frame();
  EXPECT_TRUE(backHeld);
  window.BackKey(false);
  Frame();
  EXPECT_FALSE(backHeld);
}

TEST_F(WindowInputTest, TheGamePausesWhileTheWindowIsAwayAndResumesOnce) {
  window.Focus(false);
  window.Minimise(true);
  EXPECT_TRUE(Application::IsPaused());
  // Lost focus and being minimised each hold the pause, so the game resumes when both have ended,
  // in whichever order.
  window.Focus(true);
  EXPECT_TRUE(Application::IsPaused());  // Still minimised.
  window.Minimise(false);
  EXPECT_FALSE(Application::IsPaused());
  window.Minimise(false);
  EXPECT_FALSE(Application::IsPaused());
}

}  // namespace
}  // namespace orvell
