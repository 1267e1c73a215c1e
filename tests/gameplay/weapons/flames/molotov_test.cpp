/*
 * Checks the molotov weapon: how a volley spreads its bottles round the vehicle, and what a bottle
 * does from its throw to its scorch. Thrower makes a stopped weapon with a set number of bottles,
 * and a test fires one volley with ExcuteSkill and runs time in throw intervals. Bearings and Turn
 * then compare the landing directions. The last test covers a fire from the shared pool that
 * outlives its bottle's claim to it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "gameplay/weapons/flames/molotov_active_skill.h"
#include "gameplay/weapons/flames/molotov_bullet.h"
#include "tests/gameplay/weapons/flames/flames_fixture.h"

namespace orvell {
namespace {

class MolotovTest : public FlamesFixture {
 protected:
  void SetUp() override { StartRun(); }

  /// A silent molotov throwing `bottles` a volley.
  MolotovActiveSkill& Thrower(int bottles) {
    auto& gun = Make<MolotovActiveSkill>("MolotovSupport");
    gun.Stop();
    SetBottles(gun, bottles);
    return gun;
  }

  static void SetBottles(MolotovActiveSkill& gun, int bottles) {
    // The upgrade adds to the present number, so the difference is passed. This lets a test call
    // it again on the same weapon: going from 24 bottles to 3 adds -21.
    gun.AddUpgrade("Add_Projectile", std::to_string(bottles - gun.BaseBulletNumb()));
    gun.OnAddUpgrade();
  }

  /// Degrees, from 0 to 360, from the weapon to where each bottle in the air lands, in throwing order.
  static std::vector<float> Bearings(const MolotovActiveSkill& gun) {
    std::vector<float> bearings;
    // Throwing order comes from the pool's list of active bottles, which OutOf walks from front to
    // back.
    for (MolotovBullet* bottle : OutOf<MolotovBullet>("molotov")) {
      bearings.push_back(Helper::Get2DAngle(bottle->tarGetPos - gun.Position()));
    }
    return bearings;
  }
};

/// Degrees turned counter-clockwise from one bearing to the next, from 0 to 360.
float Turn(float from, float to) { return std::fmod(to - from + 720, 360.0F); }

TEST_F(MolotovTest, AVolleyThrowsOneBottleAThrowIntervalEachAStepFurtherRound) {
  MolotovActiveSkill& gun = Thrower(3);
  gun.ExcuteSkill();
  for (std::size_t thrown = 1; thrown <= 3; ++thrown) {
    Run(gun.throwInterval - 0.02, 600);
    EXPECT_EQ(Out("molotov"), thrown - 1);
    Run(0.02, 600);
    EXPECT_EQ(Out("molotov"), thrown);
  }
  const std::vector<float> bearings = Bearings(gun);
  ASSERT_EQ(bearings.size(), 3U);
  // Turn works modulo 360, so bearings of 350 and 10 also count as 20 degrees apart.
  EXPECT_NEAR(Turn(bearings[0], bearings[1]), 20, 0.05F);
  EXPECT_NEAR(Turn(bearings[1], bearings[2]), 20, 0.05F);
  for (MolotovBullet* bottle : OutOf<MolotovBullet>("molotov")) {
    EXPECT_NEAR(glm::distance(bottle->tarGetPos, gun.Position()), gun.Maxdistance * gun.BaseAreaScale(), 1e-3F);
  }
  // A second more shows that no fourth bottle follows; the three already thrown are still out.
  Run(1);
  EXPECT_EQ(Out("molotov"), 3U) << "the volley is over";
}

TEST_F(MolotovTest, SoManyBottlesThatTheyWouldGoRoundTwiceShareTheCircleFromThenOn) {
  MolotovActiveSkill& gun = Thrower(24);
  gun.ExcuteSkill();
  // At 20 degrees each, 24 bottles would need 480 degrees, more than a full circle, so the step
  // shrinks to 360 / 24 = 15. Three bottles would fit at 20 again, but the step does not grow
  // back.
  EXPECT_FLOAT_EQ(gun.StepAngle(), 15);
  SetBottles(gun, 3);
  gun.ExcuteSkill();
  EXPECT_FLOAT_EQ(gun.StepAngle(), 15) << "it keeps the smaller step";
}

TEST_F(MolotovTest, TheRacksChanceBringsASecondBottleThrownTheOppositeWay) {
  struct Case {
    float chance;
    std::size_t bottles;
  };
  for (const Case test : {Case{1, 4}, Case{0, 2}}) {
    SCOPED_TRACE(test.chance);
    StartRun();
    // Worn before the weapon is made, which is then expected to have found its linked equipment.
    Equip("Molotov_Thrower_Common", test.chance);
    MolotovActiveSkill& gun = Thrower(2);
    ASSERT_TRUE(gun.HasLinkedEquipment());
    gun.ExcuteSkill();
    Run(2 * gun.throwInterval + 0.01);
    const std::vector<float> bearings = Bearings(gun);
    ASSERT_EQ(bearings.size(), test.bottles);
    if (test.bottles == 4) {
      // The extra bottle directly follows the one it mirrors, so entries 0 and 2 are the regular
      // throws, one step apart, and entry 1 lies opposite entry 0.
      EXPECT_NEAR(Turn(bearings[0], bearings[1]), 180, 0.05F);
      EXPECT_NEAR(Turn(bearings[0], bearings[2]), 20, 0.05F);
    }
  }
}

TEST_F(MolotovTest, ABottleBurnsWhereItLandsForItsDurationThenLeavesAScorch) {
  MolotovActiveSkill& gun = Thrower(1);
  gun.ExcuteSkill();
  Run(gun.throwInterval + 0.01);
  MolotovBullet& bottle = *OutOf<MolotovBullet>("molotov").front();
  Enemy& enemy = SpawnHardy(bottle.tarGetPos);
  const std::vector<float>& hits = Hits(enemy);
  // Range over speed is the whole flight time, so the bottle has landed by now even though part of
  // the flight passed while the enemy was set up.
  Run(bottle.MaxDistance() / bottle.BulletSpeed() + 0.01);
  EXPECT_NEAR(glm::distance(bottle.Position(), bottle.tarGetPos), 0, 1e-3F);
  ASSERT_NE(bottle.CurrentFx(), nullptr) << "it burns";
  EXPECT_FLOAT_EQ(bottle.CurrentFx()->Object().LocalScale().x, bottle.AreaScale()) << "drawn as wide as it burns";
  Run(bottle.Duration());
  // A tick due just as the bottle lands or burns out may fall either side, hence the tolerance of
  // one.
  EXPECT_NEAR(static_cast<float>(hits.size()), bottle.Duration() / bottle.Interval(), 1);
  EXPECT_EQ(Out("molotov"), 0U);
  EXPECT_EQ(Out("molotov_fire"), 0U) << "its fire went back with it";
  EXPECT_EQ(Out("molotov_scorch"), 1U);
}

TEST_F(MolotovTest, ABottleGivesBackOnlyAFireThatIsStillItsOwnAndGoesWithItsWeapon) {
  MolotovActiveSkill& gun = Thrower(1);
  gun.ExcuteSkill();
  Run(gun.throwInterval + 0.01);
  MolotovBullet& bottle = *OutOf<MolotovBullet>("molotov").front();
  Run(bottle.MaxDistance() / bottle.BulletSpeed() + 0.01);
  ASSERT_NE(bottle.CurrentFx(), nullptr);
  // The fire goes out by itself, and burns next for someone else.
  bottle.CurrentFx()->Despawn();
  PoolingObject& other = Helper::Spawn(content->FindTemplate<PoolingObject>("MolotovFire"), {5, 5});
  // The bottle must lose its claim once the fire has gone back, even if the pool has handed the
  // same fire out again. Otherwise the Dispose below would put out the other user's fire.
  EXPECT_EQ(bottle.CurrentFx(), nullptr);
  gun.Dispose();
  EXPECT_EQ(Out("molotov"), 0U) << "the bottle went with its weapon";
  EXPECT_TRUE(other.Object().IsActiveInScene()) << "the other fire burns on";
  EXPECT_EQ(Out("molotov_fire"), 1U);
}

}  // namespace
}  // namespace orvell
