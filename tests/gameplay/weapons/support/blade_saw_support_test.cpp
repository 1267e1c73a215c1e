/*
 * Tests the saw blades that circle the vehicle on two rings, the main blades on round1 and the
 * mini blades on round2. A volley takes blades from a pool, sends them out, lets the ring carry
 * them round and returns them after their duration; the tests stop at chosen moments of that cycle
 * and read distances, scales and hits. Blades are pooled and outlive the weapon that threw them,
 * so the last test checks that a replaced weapon leaves no tween or hit behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/weapons/support/blade_saw_support_active_skill.h"
#include "gameplay/weapons/support/blade_saw_support_bullet.h"
#include "tests/gameplay/weapons/support/support_fixture.h"

namespace orvell {
namespace {

const Registered<TestEnemy> kTestEnemy;

class BladeSawSupportTest : public SupportFixture {
 protected:
  static BladeSawSupportActiveSkill& Saw() { return Held<BladeSawSupportActiveSkill>(EActiveSkill::Saw_Blade_Support); }

  /// The blades out on a ring.
  static std::vector<BladeSawSupportBullet*> BladesOn(const SceneObject& ring) {
    std::vector<BladeSawSupportBullet*> out;
    for (BladeSawSupportBullet* blade : ring.GetAllInChildren<BladeSawSupportBullet>()) {
      // Blades given back are inactive, so only those in play are counted.
      if (blade->Object().IsActive()) out.push_back(blade);
    }
    return out;
  }

  static std::vector<float> Bearings(const std::vector<BladeSawSupportBullet*>& blades) {
    std::vector<float> bearings;
    // Rotation relative to the ring, so the ring's own turning doesn't change it; sorting makes
    // the result independent of the order of the children.
    for (const BladeSawSupportBullet* blade : blades) bearings.push_back(blade->Object().LocalRotation());
    std::ranges::sort(bearings);
    return bearings;
  }

  /// Degrees from one rotation to another, the short way.
  static float Turned(float from, float to) { return std::remainder(to - from, 360.0F); }
};

TEST_F(BladeSawSupportTest, BladesStandAtEvenStepsAndMiniBladesBesideThemAtHalfStrengthOnTheRingThatTurnsBack) {
  Wear("Mini_Saw_Mythical");      // Two mini blades.
  Grant("Saw_Blade_Support", 4);  // Four blades, 210 degrees a second.
  Run(5.05);                      // The second volley, the first one's blades back in their pool.
  BladeSawSupportActiveSkill& saw = Saw();
  const std::vector<BladeSawSupportBullet*> blades = BladesOn(*saw.round1);
  const std::vector<BladeSawSupportBullet*> minis = BladesOn(*saw.round2);
  ASSERT_EQ(blades.size(), 4U);
  ASSERT_EQ(minis.size(), 2U);
  EXPECT_EQ(Bearings(blades), (std::vector<float>{0, 90, 180, 270}));
  // Four main blades make a step of 90 degrees, and the two minis take the first two steps instead
  // of standing 180 apart.
  EXPECT_EQ(Bearings(minis), (std::vector<float>{0, 90})) << "at the steps of the main blades";
  const BladeSawSupportBullet& blade = *blades[0];
  const BladeSawSupportBullet& mini = *minis[0];
  EXPECT_FLOAT_EQ(blade.BulletDamage(), saw.BaseDamage());
  EXPECT_FLOAT_EQ(mini.BulletDamage(), saw.BaseDamage() / 2);
  EXPECT_FLOAT_EQ(mini.MaxDistance(), blade.MaxDistance() / 1.5F);
  EXPECT_FLOAT_EQ(mini.AreaScale(), blade.AreaScale() / 1.5F);
  EXPECT_FLOAT_EQ(mini.PushBackForce(), blade.PushBackForce());

  const float first = saw.round1->LocalRotation();
  const float second = saw.round2->LocalRotation();
  Run(0.5);
  // 210 degrees a second for 0.5 s is 105, short enough for Turned; the mini ring turns as far the
  // other way.
  EXPECT_NEAR(Turned(first, saw.round1->LocalRotation()), 105, 0.01) << "counter-clockwise at the blades' speed";
  EXPECT_NEAR(Turned(second, saw.round2->LocalRotation()), -105, 0.01);
}

TEST_F(BladeSawSupportTest, ABladeGrowsOutStaysCutsWhatItMeetsAndShrinksBackIntoItsPool) {
  // Placed at the distance where the blades stand, so that the turning ring carries them through
  // it.
  TestEnemy& target = TargetAt({0, 1.5F});
  Grant("Saw_Blade_Support");  // Two blades, 1.5 units out at area 1, staying 3 s.
  const std::vector<BladeSawSupportBullet*> blades = BladesOn(*Saw().round1);
  ASSERT_EQ(blades.size(), 2U);
  const SceneObject& blade = blades[0]->Object();
  Run(0.25);
  // Halfway through its growth: 0.1 + 0.9 / 2 = 0.55.
  EXPECT_NEAR(blade.LocalScale().x, 0.55F, 0.02F) << "from a tenth to its area in half a second";
  Run(0.8);
  EXPECT_NEAR(Length(blade.LocalPosition()), 1.5F, 1e-4F);
  EXPECT_NEAR(blade.LocalScale().x, 1, 1e-4F);
  // 3.9 s in, just before the blades start back.
  Run(2.85);
  EXPECT_NEAR(Length(blade.LocalPosition()), 1.5F, 1e-4F) << "it stays out for its duration, to 4 s";
  EXPECT_EQ(target.hits, 3) << "a cut each time that the ring carries a blade out in full past it: 1.5, 2.5, 3.5 s";
  EXPECT_FLOAT_EQ(target.lastDamage, Saw().BaseDamage());
  Run(0.4);
  // 4.3 s in: 0.3 of the 0.5 s back leaves 1.5 * (1 - 0.6) = 0.6.
  EXPECT_NEAR(Length(blade.LocalPosition()), 0.6F, 0.08F) << "0.3 s into its half-second way back";
  // 4.6 s in, past the end of the way back at 4.5 s.
  Run(0.3);
  EXPECT_FALSE(blade.IsActive());
  EXPECT_EQ(Out("saw_blade_support_blade"), 0U);
}

TEST_F(BladeSawSupportTest, AnEvolutionGivesTheOldBladesBackAndNothingTheyStartedActsAgain) {
  Grant("Saw_Blade_Support", 5);  // The first volley was of level 1.
  Run(1.5);
  const std::vector<BladeSawSupportBullet*> old = BladesOn(*Saw().round1);
  ASSERT_EQ(old.size(), 2U);
  Grant("Move_Speed_Increase");
  Grant("Saw_Blade_Support_Evole");
  Run(0.1);
  EXPECT_EQ(Out("saw_blade_support_blade"), 0U);
  EXPECT_EQ(Out("saw_blade_support_evole_blade"), 5U);
  // Far from the new blades round the vehicle, so a hit here could come only from the old ones
  // moved onto it below.
  TestEnemy& target = TargetAt(Vec2(50));
  const auto& kept = Pools().Pools().at("saw_blade_support_blade").deactiveList;
  for (BladeSawSupportBullet* blade : old) {
    EXPECT_TRUE(std::ranges::any_of(kept, [blade](const auto& held) { return held.Get() == blade; }))
        << "kept by the pool, not destroyed with the weapon";
    EXPECT_FALSE(blade->Object().IsActive());
    blade->Object().SetPosition(Vec2(50));
  }
  // Longer than a blade's whole 4.5 s out, so a timer or tween left from the old volley would have
  // acted by then.
  Run(6);
  for (const BladeSawSupportBullet* blade : old) {
    EXPECT_EQ(blade->Object().Position(), Vec2(50)) << "no tween of its last use moves it";
  }
  EXPECT_EQ(target.hits, 0);
}

}  // namespace
}  // namespace orvell
