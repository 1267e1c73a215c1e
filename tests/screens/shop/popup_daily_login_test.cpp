/*
 * Follows the login calendar from noon of the first day over midnight. Each restart sets the
 * clock, and the test then asks which days a tap would claim, what was paid and what was saved.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "screens/shop/daily_loggin_ui_item.h"
#include "tests/screens/shop/shop_fixture.h"

namespace orvell {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

class PopupDailyLoginTest : public ShopFixture {
 protected:
  // Days count from 1 and the list from 0; at() throws for a day outside it.
  static DailyLogginUIItem& Day(int day) { return *Daily().lstItems.at(day - 1); }

  /// The days that a tap would claim now.
  static std::vector<int> Claimable() {
    std::vector<int> days;
    for (int day = 1; day <= 7; ++day) {
      if (Tappable(Day(day).btn)) days.push_back(day);
    }
    return days;
  }

  void OpenDaily() {
    Open(Home().DailyLoginButton);
    ASSERT_TRUE(Daily().IsOpen());
  }
};

TEST_F(PopupDailyLoginTest, OnlyTodaysGiftCanBeClaimedOnceAndTheNextDayOffersTheNextAcrossARestart) {
  LaunchShopHome();  // At noon of the first day.
  EXPECT_TRUE(Shown(*Home().dailyLoginNoti));
  OpenDaily();
  EXPECT_EQ(Claimable(), std::vector<int>{1});
  EXPECT_TRUE(Shown(*Day(1).border));
  // From noon it is 12 hours to midnight, less the few seconds that the launch took.
  EXPECT_TRUE(TextOf(*Daily().txtCooldown).starts_with("11:59:5")) << "to midnight";

  Tap(Day(1).btn);
  EXPECT_EQ(Coins(), Day(1).coinValue);
  EXPECT_TRUE(Saved().dailyLoginReceived[0]);
  EXPECT_EQ(Saved().currentCoin, Day(1).coinValue);
  EXPECT_TRUE(Claimable().empty()) << "claimed at once";
  EXPECT_TRUE(Shown(*Day(1).recivedObj));
  EXPECT_FALSE(Shown(*Day(1).border));
  Close(Daily());
  Tick();
  EXPECT_FALSE(Shown(*Home().dailyLoginNoti));

  RestartAfter(hours(11));  // 23:00 of the same day.
  OpenDaily();
  EXPECT_TRUE(Claimable().empty());
  EXPECT_TRUE(Shown(*Day(1).recivedObj));

  // Counted from the first noon and not from the last restart: 12:00 plus 11:59:55.
  RestartAfter(hours(12) - seconds(5));  // 23:59:55, with the calendar open over midnight.
  OpenDaily();
  EXPECT_TRUE(Claimable().empty());
  // Midnight is 5 s away, so 7 s cross it with the popup open.
  Run(7);
  EXPECT_EQ(Claimable(), std::vector<int>{2}) << "the open calendar follows the change of day";
  EXPECT_TRUE(Shown(*Day(1).recivedObj));
  Tap(Day(2).btn);
  EXPECT_EQ(Coins(), Day(1).coinValue + Day(2).coinValue);
  EXPECT_TRUE(Claimable().empty());
}

}  // namespace
}  // namespace orvell
