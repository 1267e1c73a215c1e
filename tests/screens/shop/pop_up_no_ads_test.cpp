/*
 * Watches three adverts in a row and follows the count through the icons, the saved profile and a
 * restart, until the third one grants the ad-free time and closes the popup.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/screens/shop/shop_fixture.h"

namespace orvell {
namespace {

using std::chrono::minutes;

class PopUpNoAdsTest : public ShopFixture {
 protected:
  static int Lit() {
    int lit = 0;
    // Each active icon adds 1, as true counts as 1.
    for (SceneObject* icon : NoAds().iconOn) lit += icon->IsActiveInScene();
    return lit;
  }

  void OpenNoAds() {
    Open(HomeButton("NoAds"));
    ASSERT_TRUE(NoAds().IsOpen());
  }
};

TEST_F(PopUpNoAdsTest, EachWatchedAdvertLightsOneMoreIconAndTheThirdOpensHalfAnHourWithoutAdverts) {
  LaunchShopHome();
  OpenNoAds();
  EXPECT_EQ(Lit(), 0);
  Tap(NoAds().btnWatch);
  Settle(Outcome::Finished);
  EXPECT_EQ(Lit(), 1);
  EXPECT_EQ(Saved().noAdsAdsCount, 1);

  RestartAfter(minutes(5));
  OpenNoAds();
  EXPECT_EQ(Lit(), 1) << "the count survives a restart";
  Tap(NoAds().btnWatch);
  Settle(Outcome::Finished);
  EXPECT_EQ(Lit(), 2);
  EXPECT_FALSE(ThePlayer().IsOnNoAds());

  Tap(NoAds().btnWatch);
  Settle(Outcome::Finished);
  EXPECT_FALSE(NoAds().IsOpen());
  EXPECT_TRUE(ThePlayer().IsOnNoAds());
  const long long left = DataPlayer::SecondsUntil(Saved().timeCloseNoAds);
  // The ten seconds allow for the time that passed since the grant; more than 30 minutes would be
  // wrong.
  EXPECT_GT(left, 30 * 60 - 10);
  EXPECT_LE(left, 30 * 60);
  EXPECT_EQ(Saved().noAdsAdsCount, 0);

  OpenNoAds();
  EXPECT_EQ(Lit(), 0);
  // A moment after the grant less than 30 minutes are left, so the clock starts with 29.
  EXPECT_TRUE(TextOf(*NoAds().txtStatus).starts_with("Ad-free for 29:")) << TextOf(*NoAds().txtStatus);
}

}  // namespace
}  // namespace orvell
