/*
 * Opens the home screen's popups through their buttons and closes them with the back key, then
 * checks that a wheel spin or an ad-free advert gives nothing unless its advert was watched to the
 * end.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/screens/shop/shop_fixture.h"

namespace orvell {
namespace {

using ShopPopupsTest = ShopFixture;

TEST_F(ShopPopupsTest, TheHomeScreenOpensEachPopupAndTheBackKeyClosesIt) {
  LaunchShopHome();
  struct Opening {
    const ui::Button* button;
    const UIBase& popup;
  };
  // Built after the launch, because the rows hold pointers and references into the running scene.
  for (const Opening& opening : {Opening{Home().ShopButton, Shop()}, Opening{Home().LuckyWheelButton, Wheel()},
                                 Opening{Home().DailyLoginButton, Daily()}, Opening{HomeButton("Rate"), Rating()},
                                 Opening{HomeButton("NoAds"), NoAds()}, Opening{Home().EndlessButton, Endless()}}) {
    SCOPED_TRACE(opening.popup.Object().name);
    Open(opening.button);
    EXPECT_TRUE(opening.popup.IsOpen());
    EXPECT_FALSE(Tappable(Home().PlayButton)) << "the popup keeps taps from the home screen";
    Back();
    EXPECT_FALSE(Shown(opening.popup));
    EXPECT_TRUE(Shown(Home()));
  }
}

TEST_F(ShopPopupsTest, AWheelSpinOrAnAdFreeAdvertThatWasNotWatchedToItsEndGivesNothing) {
  for (const Outcome outcome : {Outcome::Skipped, Outcome::Failed, Outcome::Offline}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    LaunchFor(outcome);
    // Puts the free spin an hour away, so that the wheel has only the advert to offer.
    Profile().nextFreeLuckyWheel = Time::Utc() + std::chrono::hours(1);
    Open(Home().LuckyWheelButton);
    Tap(Wheel().btnAds);
    Settle(outcome);
    EXPECT_FALSE(Wheel().rolling);
    EXPECT_EQ(Coins(), 0);
    Close(Wheel());

    Open(HomeButton("NoAds"));
    Tap(NoAds().btnWatch);
    Settle(outcome);
    // The advert is not counted towards the ad-free offer, and the popup stays open for another
    // try.
    EXPECT_EQ(Profile().noAdsAdsCount, 0);
    EXPECT_TRUE(NoAds().IsOpen());
  }
}

}  // namespace
}  // namespace orvell
