/*
 * Tests a lightning bolt from the point it is aimed at to its last ring of blasts, and the return
 * of its warning to the pool. Each test takes the weapon through the fixture, and those that
 * follow a strike advance simulated time with Run, then read the targets' hits or count live
 * objects by pool key. Tests that follow a single bolt first stop the weapon and despawn its
 * opening volley, since those bolts would otherwise add their own hits, warnings and strikes to
 * the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/weapons/strikes/lightning_support_active_skill.h"
#include "gameplay/weapons/strikes/lightning_support_bullet.h"
#include "tests/gameplay/weapons/strikes/strikes_fixture.h"

namespace orvell {
namespace {

class LightningSupportTest : public StrikesFixture {
 protected:
  void SetUp() override { Start(); }

  static std::vector<LightningSupportBullet*> Bolts() { return LiveOf<LightningSupportBullet>("lightning_bolt"); }

  /// A bolt of 10 damage and area 1 at `point`, in its warning second, its rings 1.5 units apart.
  LightningSupportBullet& BoltAt(Vec2 point, int rings) {
    auto& weapon = Take<LightningSupportActiveSkill>(EActiveSkill::Lightning_Support);
    weapon.Stop();
    // Live returns a vector of its own, so the pool's active list can shrink while this loop runs.
    for (PoolingObject* first : Live("lightning_bolt")) first->Despawn();
    auto* bolt = Helper::SpawnBullet<LightningSupportBullet>(weapon.bulletPrefabs, point + Vec2(0, 12));
    // Aim and rings are set before InitBullet, because the warning is already out when BoltAt
    // returns, before any time has run.
    bolt->tarPos = point;
    bolt->exploseNumb = rings;
    bolt->stepDistance = 3;
    bolt->InitBullet(10, 0.5F, 0, 0, 1, 0, 0);
    return *bolt;
  }
};

TEST_F(LightningSupportTest, BoltsFallFromAboveTheScreenOnPointsClearOfItsEdges) {
  auto& weapon = Take<LightningSupportActiveSkill>(EActiveSkill::Lightning_Support);
  weapon.Stop();
  for (int i = 0; i < 200; ++i) weapon.CallLightning();
  const std::vector<LightningSupportBullet*> bolts = Bolts();
  // Stop ends the firing but takes nothing back, and no time has passed, so the two bolts fired by
  // the grant are still live beside the 200 called here.
  ASSERT_EQ(bolts.size(), 200U + 2) << "and the first volley's two";
  for (const LightningSupportBullet* bolt : bolts) {
    const Vec2 point = bolt->tarPos;
    EXPECT_GE(point.x, View().ScreenLeftEdge() + 0.5F);
    EXPECT_LE(point.x, View().ScreenRightEdge() + 0.5F);
    EXPECT_GE(point.y, View().ScreenBottomEdge() + 1.5F);
    EXPECT_LE(point.y, View().ScreenTopEdge() - 1.5F);
    EXPECT_EQ(bolt->Position(), point + Vec2(0, View().ScreenHigh() + 2)) << "still waiting above the screen";
  }
}

TEST_F(LightningSupportTest, ABoltStrikesAfterItsWarningThenBlastsRingAfterRingFurtherOut) {
  struct Case {
    int rings;
    float lifetime;  ///< Seconds from the start to its return.
  };
  for (const Case& test : {Case{0, 1.2F}, Case{2, 1.8F}}) {
    SCOPED_TRACE(test.rings);
    Start();
    const Vec2 point{0.5F, 0.5F};
    LightningSupportBullet& bolt = BoltAt(point, test.rings);
    // 3 * 0.5 = 1.5, which puts the targets at x = 0.5, 2 and 3.5.
    const float spacing = bolt.stepDistance * 0.5F;  // Of area 1.
    StrikeTarget& centre = TargetAt(point);
    // On the first blast of each ring, at 0 degrees, and out of reach of the others.
    StrikeTarget& first = TargetAt(point + Vec2(spacing, 0));
    StrikeTarget& second = TargetAt(point + Vec2(2 * spacing, 0));
    EXPECT_EQ(Live("lightning_warning").size(), 1U);
    Run(0.95);
    EXPECT_TRUE(centre.hits.empty()) << "the warning second";
    // 1.2 s in: the strike has landed, and a bolt without rings has already gone back.
    Run(0.25);
    ASSERT_EQ(centre.hits.size(), 1U);
    EXPECT_FLOAT_EQ(centre.hits[0].damage, 10);
    EXPECT_FLOAT_EQ(centre.hits[0].force, 0.5F);
    EXPECT_TRUE(Live("lightning_warning").empty()) << "given back at the strike";
    EXPECT_EQ(bolt.IsInitilize(), test.rings > 0);
    // 1.5 s in: the first ring has blasted and the second has not.
    Run(0.3);
    EXPECT_EQ(first.hits.size(), test.rings >= 1 ? 1U : 0U);
    EXPECT_TRUE(second.hits.empty());
    // 1.8 s in: the second ring has blasted, and the counts of 1 further in show that no ring
    // strikes twice.
    Run(0.3);
    EXPECT_EQ(second.hits.size(), test.rings >= 2 ? 1U : 0U);
    EXPECT_EQ(first.hits.size(), test.rings >= 1 ? 1U : 0U) << "each ring lies further out";
    EXPECT_FALSE(bolt.IsInitilize());
    EXPECT_EQ(centre.hits.size(), 1U);
  }
}

TEST_F(LightningSupportTest, TheBlastsOfAnEvolvedBoltsRingCrackleOnTheGroundWithoutABoltFromTheSkyEach) {
  Grant("Lightning_Support", 4);
  Grant("Exp_Increase");
  Grant("Lightning_Support_Evole");
  auto& weapon = Evolved<LightningSupportActiveSkill>(EEvoleSkill::Lightning_Support_Evole);
  weapon.Stop();
  // Only this test's bolt strikes.
  for (const char* pool : {"lightning_bolt", "lightning_bolt_evole", "lightning_strike"}) {
    for (PoolingObject* earlier : Live(pool)) earlier->Despawn();
  }
  auto* bolt = Helper::SpawnBullet<LightningSupportBullet>(weapon.bulletPrefabs, Vec2(0, 12));
  bolt->tarPos = Vec2(0);
  bolt->InitBullet(10, 0.5F, 0, 0, 1, 0, 0);
  // With no rings, the spark count below would compare 0 with 0 and prove nothing.
  ASSERT_GT(bolt->exploseNumb, 0);
  const int blasts = bolt->exploseDir * bolt->exploseNumb;
  std::size_t strikes = 0;
  std::size_t sparks = 0;
  // Both effects are short-lived, so they are sampled every frame for 2 s and the peak is kept.
  // The spark peak equals the blast count only if all of them are alive in one frame.
  for (int frame = 0; frame < 120; ++frame) {
    Run(1.0 / 60);
    strikes = std::max(strikes, Live("lightning_strike").size());
    sparks = std::max(sparks, Live("lightning_spark").size());
  }
  EXPECT_EQ(strikes, 1U) << "the strike's own, and none for its blasts";
  EXPECT_EQ(sparks, static_cast<std::size_t>(blasts)) << "one a blast";
}

TEST_F(LightningSupportTest, ABoltReturnedEarlyGivesItsWarningBackAndAWornValueSetsTheRings) {
  LightningSupportBullet& bolt = BoltAt({0, 0}, 0);
  StrikeTarget& target = TargetAt({0, 0});
  ASSERT_EQ(Live("lightning_warning").size(), 1U);
  bolt.Despawn();
  EXPECT_TRUE(Live("lightning_warning").empty());
  // Twice the warning second, so a strike still pending would have landed by now.
  Run(2);
  EXPECT_TRUE(target.hits.empty()) << "nothing that it started strikes after its return";

  Start();
  // 2.9 tells truncation, which gives 2, from rounding, which would give 3.
  Wear("Sky_Rocket_Upgrade_Common", 2.9F);
  auto& weapon = Take<LightningSupportActiveSkill>(EActiveSkill::Lightning_Support);
  for (const LightningSupportBullet* shot : Bolts()) EXPECT_EQ(shot->exploseNumb, 2) << "truncated";
  // Also shows that the loop above had bolts to check.
  EXPECT_EQ(Bolts().size(), static_cast<std::size_t>(weapon.BaseBulletNumb()));
}

}  // namespace
}  // namespace orvell
