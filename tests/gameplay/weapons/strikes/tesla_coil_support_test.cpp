/*
 * Tests the ball that hops across the screen, shocking what it passes and drawing one trail for
 * each hop. BallAt launches a lone ball with a chosen number of hops and speed, and the tests
 * follow it through HopTarget, IsInitilize and the tesla_trail pool while Run advances time. Hop
 * directions are not chosen by the tests, so they read the ball's target or heading after launch
 * and judge by that.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/weapons/strikes/tesla_coil_bullet.h"
#include "gameplay/weapons/strikes/tesla_coil_support_active_skill.h"
#include "tests/gameplay/weapons/strikes/strikes_fixture.h"

namespace orvell {
namespace {

class TeslaCoilSupportTest : public StrikesFixture {
 protected:
  void SetUp() override { Start(); }

  static std::vector<TeslaCoilBullet*> Balls() { return LiveOf<TeslaCoilBullet>("tesla_ball"); }

  /// A ball from `from` with `hops`, at `speed` units a second.
  TeslaCoilBullet& BallAt(Vec2 from, int hops, float speed) {
    auto& weapon = Take<TeslaCoilSupportActiveSkill>(EActiveSkill::Tesla_Coil_Support);
    weapon.Stop();
    for (PoolingObject* ball : Live("tesla_ball")) ball->Despawn();
    auto* ball = Helper::SpawnBullet<TeslaCoilBullet>(weapon.bulletPrefabs, from);
    // Set before InitBullet, which uses up one hop by starting the first.
    ball->chainTime = hops;
    ball->InitBullet(10, 0, speed, 0, 1, 0, 0);
    return *ball;
  }
};

TEST_F(TeslaCoilSupportTest, ABallMakesItsHopsEachAThirdOfTheScreenOrMoreThenGoesBackWithItsTrail) {
  TeslaCoilBullet& ball = BallAt({0, 0}, 3, 60);
  std::vector<Vec2> stops{ball.Position(), ball.HopTarget()};
  // At 60 units a second a ball covers 1 unit a frame, so a longer hop spans several frames and
  // its target is seen by this sampling. The 300 frames only bound the loop if the ball never
  // ends.
  for (int frame = 0; frame < 300 && ball.IsInitilize(); ++frame) {
    EXPECT_LE(Live("tesla_trail").size(), 1U) << "one trail, of the hop under way";
    Run(1.0 / 60);
    if (ball.IsInitilize() && ball.HopTarget() != stops.back()) stops.push_back(ball.HopTarget());
  }
  EXPECT_FALSE(ball.IsInitilize());
  ASSERT_EQ(stops.size(), 4U) << "the start and three hops";
  EXPECT_NEAR(glm::distance(ball.Position(), stops.back()), 0, 1e-3F) << "it ends where its last hop did";
  for (std::size_t i = 1; i < stops.size(); ++i) {
    EXPECT_GE(glm::distance(stops[i], stops[i - 1]), View().ScreenHigh() / 3);
    EXPECT_GE(stops[i].x, View().ScreenLeftEdge());
    EXPECT_LE(stops[i].x, View().ScreenRightEdge());
    EXPECT_GE(stops[i].y, View().ScreenBottomEdge());
    EXPECT_LE(stops[i].y, View().ScreenTopEdge());
  }
  EXPECT_TRUE(Live("tesla_trail").empty()) << "every trail given back";
}

TEST_F(TeslaCoilSupportTest, ABallShocksWhatItPassesThroughAndFliesOn) {
  TeslaCoilBullet& ball = BallAt({0, 0}, 1, 5);
  // The ball faces along its hop, so this target lies 1 unit ahead on its path; 0.4 s at speed 5
  // carries the ball 2 units, past it.
  StrikeTarget& target = TargetAt(ball.Object().Right() * 1.0F);
  Run(0.4);
  ASSERT_EQ(target.hits.size(), 1U);
  EXPECT_TRUE(target.hits[0].shock);
  EXPECT_FLOAT_EQ(target.hits[0].damage, 10);
  EXPECT_TRUE(ball.IsInitilize());
}

TEST_F(TeslaCoilSupportTest, AReturnedBallTakesItsTrailAlongAndEachBallGetsTheWeaponsHopsWithAWornValue) {
  TeslaCoilBullet& ball = BallAt({0, 0}, 2, 5);
  Run(0.1);
  ASSERT_EQ(Live("tesla_trail").size(), 1U);
  ball.Despawn();
  EXPECT_TRUE(Live("tesla_trail").empty());
  const Vec2 left = ball.Position();
  Run(0.5);
  EXPECT_EQ(ball.Position(), left) << "its hop ends with it";

  Start();
  // 2.5 adds 2 hops: the fraction is dropped.
  Wear("Bouncing_Thunder_Common", 2.5F);
  auto& weapon = Take<TeslaCoilSupportActiveSkill>(EActiveSkill::Tesla_Coil_Support, 4);  // Two balls at level 4.
  weapon.ExcuteSkill();
  const std::vector<TeslaCoilBullet*> balls = Balls();
  // Only the first of the four picks fires. Its ball, balls[0], dates from level 1, so just the
  // two new ones are compared with the weapon's present numbers.
  ASSERT_EQ(balls.size(), 1U + 2U) << "the first volley's one, then two";
  // The first hop is already under way.
  EXPECT_EQ(balls[1]->chainTime, weapon.BaseHitEffect() + 2 - 1);
  EXPECT_EQ(balls[2]->chainTime, weapon.BaseHitEffect() + 2 - 1);
}

}  // namespace
}  // namespace orvell
