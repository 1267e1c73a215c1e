/*
 * Checks the lucky wheel by geometry as well as by money: where the wheel stops must agree with
 * what it pays. Spin() follows the rotation frame by frame, UnderThePointer() finds the segment at
 * the top, and the tests compare that segment's reward with the change in coins. The other two
 * tests deal with time, namely the hour until the next free spin and a reward that arrives after
 * the popup has closed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/shop/lucky_wheel_ui_item.h"
#include "tests/screens/shop/shop_fixture.h"

namespace orvell {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class PopupLuckyWheelTest : public ShopFixture {
 protected:
  /// The segment whose middle lies straight above the wheel's centre, and how far off that it is, in degrees.
  static std::pair<const LuckyWheelUIItem*, float> UnderThePointer() {
    ui::Canvas::SyncAll();
    const Vec2 centre = Wheel().wheel->Get<ui::RectTransform>()->CanvasBounds().Centre();
    // An angle off the top is at most 180, so the first segment always beats 360; the pointer
    // stays null only for a wheel without segments.
    std::pair<const LuckyWheelUIItem*, float> nearest{nullptr, 360.0F};
    for (const LuckyWheelUIItem* item : Wheel().items) {
      const Vec2 out = item->Object().Get<ui::RectTransform>()->CanvasBounds().Centre() - centre;
      // Measures from straight up instead of from the x axis: (0, -100) gives 0 degrees and (100,
      // 0) gives 90.
      const float off = std::abs(glm::degrees(std::atan2(out.x, -out.y)));  // Canvas y runs down.
      if (off < nearest.second) nearest = {item, off};
    }
    return nearest;
  }

  /// Taps the button and runs its spin to the end, with the back key held for a frame on the way: the degrees that
  /// the wheel turned, and whether it ever turned back. A jump by whole turns does not show, and counts for nothing.
  std::pair<float, bool> Spin(const ui::Button* button) {
    float last = Wheel().wheel->LocalRotation();
    float turned = 0;
    bool back = false;
    const auto Sample = [&] {
      const float now = Wheel().wheel->LocalRotation();
      // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes +20.
      // This holds as long as the wheel turns less than half a circle between two samples.
      const float step = std::remainder(now - last, 360.0F);
      back = back || step < 0;
      turned += step;
      last = now;
    };
    Tap(button);
    // Tap() has already run two frames, so their turning is picked up before the loop starts.
    Sample();
    EXPECT_TRUE(Wheel().rolling);
    EXPECT_FALSE(Tappable(Wheel().CloseButton));
    // At most 20 s of frames, so a wheel that never stops fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 20 && Wheel().rolling; ++frame) {
      Input::Current().SetBackHeld(frame == 30);
      Frame();
      Sample();
      if (frame == 30) {
        EXPECT_TRUE(Wheel().IsOpen() && Wheel().rolling) << "the back key waits for the wheel";
      }
    }
    return {turned, back};
  }

  void OpenWheel() {
    Open(Home().LuckyWheelButton);
    ASSERT_TRUE(Wheel().IsOpen());
  }
};

TEST_F(PopupLuckyWheelTest, EverySpinMakesItsWholeTurnsAndStopsWithThePaidSegmentUnderThePointer) {
  LaunchShopHome();
  // Three unlocked zones triple the rewards, which is why each must divide by 3 below.
  Profile().maxMapUnlock = 3;
  OpenWheel();
  const float turns = Wheel().circleRoll;
  for (int spin = 0; spin < 6; ++spin) {
    SCOPED_TRACE(spin);
    const int before = Coins();
    // After the free spin, every advert counts as watched to its end, at once.
    SDKKVManager::Instance->IsTestNoAds = spin > 0;
    const auto [turned, back] = Spin(spin == 0 ? Wheel().btnFree.Get() : Wheel().btnAds.Get());
    EXPECT_FALSE(back);
    // The whole turns plus less than one more to reach the segment; the small allowance is for
    // rounding in the summed steps.
    EXPECT_GE(turned, turns * 360 - 0.01F);
    EXPECT_LT(turned, (turns + 1) * 360);
    const auto [segment, off] = UnderThePointer();
    ASSERT_NE(segment, nullptr);
    EXPECT_LT(off, 0.5F);
    EXPECT_EQ(Coins() - before, segment->rewardValue);
    EXPECT_EQ(segment->rewardValue % 3, 0) << "scaled by the unlocked zones";
    EXPECT_EQ(TextOf(*segment->textCoin), std::to_string(segment->rewardValue));
    EXPECT_TRUE(Tappable(Wheel().CloseButton));
  }
}

TEST_F(PopupLuckyWheelTest, TheFreeSpinComesBackAnHourAfterTheWheelStopsAcrossARestart) {
  LaunchShopHome();
  EXPECT_TRUE(Shown(*Home().luckyWheelNoti)) << "a new player's first spin is free";
  OpenWheel();
  EXPECT_TRUE(TextOf(*Wheel().txtCooldown).empty());
  Tap(Wheel().btnFree);
  Run(Wheel().timeRoll + 0.2);
  ASSERT_FALSE(Wheel().rolling);
  const UtcTime stopped = Time::Utc();
  // The hour runs from the moment the wheel stopped, so it may have lost a fraction of a second
  // but cannot exceed an hour.
  const auto due = Profile().nextFreeLuckyWheel - stopped;
  EXPECT_GT(due, hours(1) - seconds(1));
  EXPECT_LE(due, hours(1));
  EXPECT_EQ(Saved().nextFreeLuckyWheel, Profile().nextFreeLuckyWheel);
  EXPECT_FALSE(Tappable(Wheel().btnFree));
  EXPECT_TRUE(Tappable(Wheel().btnAds));
  EXPECT_EQ(TextOf(*Wheel().txtCooldown), "Next Free: 01:00:00");

  // RestartAfter() counts from noon, so the time up to the stop is added to each wait.
  const auto since = std::chrono::duration_cast<seconds>(stopped - kNoon);
  RestartAfter(since + minutes(59));
  EXPECT_FALSE(Shown(*Home().luckyWheelNoti));
  OpenWheel();
  EXPECT_TRUE(Tappable(Wheel().btnAds));
  // 59 of the 60 minutes are over, which leaves just under a minute: 00:5 and one more digit.
  EXPECT_TRUE(TextOf(*Wheel().txtCooldown).starts_with("Next Free: 00:5")) << TextOf(*Wheel().txtCooldown);

  RestartAfter(since + hours(1) + seconds(1));
  EXPECT_TRUE(Shown(*Home().luckyWheelNoti));
  OpenWheel();
  EXPECT_TRUE(Tappable(Wheel().btnFree));
  EXPECT_FALSE(Shown(*Wheel().btnAds));
}

TEST_F(PopupLuckyWheelTest, ASpinEarnedByAnAdvertWhoseRewardCameAfterThePopupClosedIsPaidOnce) {
  // Written before the launch that reads it. The reward is reported 2 s late, which leaves time to
  // close the popup first.
  Adverts("{load: fills, loadSeconds: 0.1, rewardReportDelay: 2}");
  LaunchShopHome();
  Profile().maxMapUnlock = 2;
  // With the free spin an hour away, the popup offers the advert button.
  Profile().nextFreeLuckyWheel = Time::Utc() + hours(1);
  OpenWheel();
  Tap(Wheel().btnAds);
  ASSERT_NE(AdvertCard::Current(), nullptr);
  Run(AdvertCard::kSeconds + 0.1);
  TapClose();
  Close(Wheel());
  ASSERT_FALSE(Wheel().IsOpen());
  EXPECT_EQ(Coins(), 0) << "the reward has not come yet";
  Run(5);
  EXPECT_GT(Coins(), 0);
  bool aSegment = false;
  // The coins must match one segment's value, doubled for the two unlocked zones.
  for (const WheelReward& segment : Wheel().reward) aSegment = aSegment || Coins() == segment.value * 2;
  EXPECT_TRUE(aSegment) << Coins();
  EXPECT_EQ(Saved().currentCoin, Coins());
  const int paid = Coins();
  // Time enough for a second payment to show, if the closed popup still had one to make.
  Run(10);
  EXPECT_EQ(Coins(), paid) << "once";
}

}  // namespace
}  // namespace orvell
