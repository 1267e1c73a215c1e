/*
 * Checks the two ways out of the rating prompt: four stars close it with a thank-you message,
 * while five stars start the store's review, whose outcome decides whether the prompt stays open.
 * Both tests launch the home screen, allow the prompt and open it with the home screen's own
 * button, then read its stars and its state.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "screens/framework/ui_text_popup.h"
#include "tests/screens/shop/shop_fixture.h"

namespace orvell {
namespace {

class PopupRateTest : public ShopFixture {
 protected:
  /// The stars that show lit.
  static int Lit() {
    // A star counts as lit when its image holds this very sprite, so the comparison is of
    // pointers.
    const Sprite* on = GameContent()->Library<SpriteLibrary>().Find("ui/kit/star_on");
    int lit = 0;
    for (Animator* star : Rating().stars) lit += star->Object().Find("Star")->Get<ui::Image>()->sprite == on;
    return lit;
  }

  void OpenRating() {
    Screens().canShowRate = true;
    Open(HomeButton("Rate"));
    ASSERT_TRUE(Rating().IsOpen());
  }
};

TEST_F(PopupRateTest, ShowingThePromptMarksThePlayerRatedAndFourStarsCloseItWithoutTheReview) {
  LaunchShopHome();
  OpenRating();
  EXPECT_TRUE(Saved().rated) << "offered only until shown once";
  EXPECT_EQ(Lit(), 5);
  // The first tap is on the fifth star, the second on index 3, which leaves 3 + 1 = 4 lit.
  Tap(Rating().starButtons[4]);
  Tap(Rating().starButtons[3]);
  Run(0.3);
  EXPECT_EQ(Lit(), 4);
  EXPECT_EQ(Rating().resultRate, 4);
  Tap(Rating().btnYes);
  EXPECT_FALSE(Rating().IsReviewing());
  Run(0.3);
  EXPECT_FALSE(Rating().IsOpen());
  EXPECT_FALSE(Screens().CanShowRate());
  EXPECT_EQ(TextOf(*Screens().textNotEnoughtCoin->text), "Thanks for your support");
}

TEST_F(PopupRateTest, FiveStarsOpenTheStoresReviewAndAFailedStepClosesThePrompt) {
  struct Case {
    const char* review;
    bool staysOpen;
  };
  for (const Case& c :
       {Case{"", true}, Case{"review: {request: fails}\n", false}, Case{"review: {launch: fails}\n", false}}) {
    SCOPED_TRACE(c.review);
    engine.reset();
    Adverts("{load: fills, loadSeconds: 0.1}", c.review);
    LaunchShopHome();
    OpenRating();
    // No star is tapped first: the prompt opens with five lit, so confirming it at once is a
    // five-star answer.
    Tap(Rating().btnYes);
    EXPECT_TRUE(Rating().IsReviewing());
    EXPECT_FALSE(Tappable(Rating().btnYes)) << "one review at a time";
    Run(1.5);
    EXPECT_FALSE(Rating().IsReviewing());
    EXPECT_EQ(Rating().IsOpen(), c.staysOpen);
    EXPECT_TRUE(Screens().CanShowRate()) << "until the manager's timer finds the player rated";
  }
}

}  // namespace
}  // namespace orvell
