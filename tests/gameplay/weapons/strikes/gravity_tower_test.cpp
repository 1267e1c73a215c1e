/*
 * Checks the towers that a skill sets in a ring around itself: their number and places, their hits
 * over a lifetime and their return to the pool. SetUp starts a run with the shipped numbers edited
 * to give the towers a push, and Take both hands over the weapon and leaves its first towers
 * standing, so Towers can be read right after it. Targets record each hit with its damage, force
 * and source, which the tests then compare with the weapon's numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "gameplay/weapons/strikes/gravity_tower.h"
#include "gameplay/weapons/strikes/gravity_tower_active_skill.h"
#include "tests/gameplay/weapons/strikes/strikes_fixture.h"

namespace orvell {
namespace {

const Registered<StrikeTarget> kStrikeTarget;

/// Two towers of 30 % of the attack, 4 s, two ticks a second, pushing with 2, every 6 s.
void TowerNumbers(std::string& skills) {
  // Must match the shipped text exactly, and differs from the replacement only in its push of 0
  // instead of 2. If the shipped numbers change, the assertion reports it, and the run does not go
  // on unnoticed with towers that push nothing.
  const std::string from =
      "Gravity_Tower_Support: {BaseBulletNumb: 2, BaseCooldown: 6, BaseDamage: 30, BaseBulletSpeed: 0, "
      "BaseAreaScale: 1.5, BaseDuration: 4, BaseHitPerSec: 2, BaseHitEffect: 0, PushBackForce: 0,";
  const std::size_t at = skills.find(from);
  ASSERT_NE(at, std::string::npos);
  skills.replace(at, from.size(),
                 "Gravity_Tower_Support: {BaseBulletNumb: 2, BaseCooldown: 6, BaseDamage: 30, BaseBulletSpeed: 0, "
                 "BaseAreaScale: 1.5, BaseDuration: 4, BaseHitPerSec: 2, BaseHitEffect: 0, PushBackForce: 2,");
}

class GravityTowerTest : public StrikesFixture {
 protected:
  void SetUp() override { Start("towers", TowerNumbers); }

  static std::vector<GravityTower*> Towers() { return LiveOf<GravityTower>("gravity_tower"); }
};

TEST_F(GravityTowerTest, TowersStandEvenlyOnTheWidenedRingFromAWholeAngleAndWornValuesRoundHalvesToEven) {
  struct Case {
    float worn;  ///< Of the linked kind; 0 for none.
    int towers;
  };
  // The worn value is rounded and added to the 2 base towers: 2.5 goes to 2 and gives 4, and 3.5
  // goes to 4 and gives 6. Rounding halves up would give 5 in the first of these.
  for (const Case& test : {Case{0, 2}, Case{2.5F, 4}, Case{3.5F, 6}}) {
    SCOPED_TRACE(test.worn);
    Start("towers", TowerNumbers);
    // What is worn and the area bonus have to be in place before Take, because the towers measured
    // below are already out when it returns.
    if (test.worn > 0) Wear("Gravity_Tower_Common", test.worn);
    Stats().Effect_Area_Increase.AddValue(25);
    auto& weapon = Take<GravityTowerActiveSkill>(EActiveSkill::Gravity_Tower_Support);
    const std::vector<GravityTower*> towers = Towers();
    ASSERT_EQ(static_cast<int>(towers.size()), test.towers);
    const float radius = weapon.Maxdistance * 1.25F;
    const float step = 360.0F / static_cast<float>(test.towers);
    std::vector<float> angles;
    for (const GravityTower* tower : towers) {
      const Vec2 offset = tower->Position() - weapon.Position();
      EXPECT_NEAR(glm::length(offset), radius, 1e-3F);
      angles.push_back(std::fmod(Helper::Get2DAngle(offset) + 360, 360.0F));
    }
    std::ranges::sort(angles);
    // The steps of 180, 90 and 60 are whole degrees, so a whole start angle leaves each tower on a
    // whole degree, whichever one sorts first.
    EXPECT_NEAR(std::fmod(angles[0], step), std::round(std::fmod(angles[0], step)), 0.02F) << "a whole start angle";
    for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], step, 0.05F);
  }
}

TEST_F(GravityTowerTest, ATowerTicksWithANegativePushFromItselfThenImplodesHarderAndGoesBack) {
  auto& weapon = Take<GravityTowerActiveSkill>(EActiveSkill::Gravity_Tower_Support);
  // Keeps later volleys from adding towers; the ones already out live on.
  weapon.Stop();
  GravityTower& tower = *Towers().front();
  // Inside the field, which its body fills too: one hit on contact, then the ticks.
  StrikeTarget& near = TargetAt(tower.Position() + Vec2(0.55F, 0));
  StrikeTarget& far = TargetAt(tower.Position() + Vec2(1.2F, 0));
  const float damage = weapon.BaseDamage();
  Run(4.1);
  // Two ticks a second for 4 s are 8 hits, and the contact makes 9; the bounds leave one either
  // way for ticks at the edges.
  ASSERT_GE(near.hits.size(), 8U);
  EXPECT_LE(near.hits.size(), 10U) << "two ticks a second for 4 s";
  for (const StrikeTarget::Hit& hit : near.hits) {
    EXPECT_FLOAT_EQ(hit.damage, damage);
    EXPECT_FLOAT_EQ(hit.force, -2) << "toward the tower, which moves no enemy";
    EXPECT_EQ(hit.from, &tower.Object());
    EXPECT_FALSE(hit.shock);
  }
  EXPECT_TRUE(far.hits.empty());
  EXPECT_TRUE(tower.IsInitilize()) << "still shrinking";
  const std::size_t ticks = near.hits.size();
  Run(1);
  EXPECT_FALSE(tower.IsInitilize());
  EXPECT_TRUE(Towers().empty()) << "both towers are back in their pool";
  ASSERT_GT(near.hits.size(), ticks);
  EXPECT_FLOAT_EQ(near.hits.back().damage, damage * tower.lastWaveMultiple);
  EXPECT_FLOAT_EQ(near.hits.back().force, -2 * tower.lastWaveMultiple);
  // The vector only pairs the two icons' angles, so that one comparison covers both.
  const Vec2 spun = {tower.Icon1->LocalRotation(), tower.Icon2->LocalRotation()};
  Run(0.5);
  EXPECT_EQ(spun, Vec2(tower.Icon1->LocalRotation(), tower.Icon2->LocalRotation())) << "the spins end with the tower";
}

TEST_F(GravityTowerTest, AnEnemyThatWalksIntoATowerIsHitOnceAndTheTowerStays) {
  auto& weapon = Take<GravityTowerActiveSkill>(EActiveSkill::Gravity_Tower_Support);
  weapon.Stop();
  GravityTower& tower = *Towers().front();
  StrikeTarget& walker = TargetAt(tower.Position() + Vec2(3, 0));
  Run(0.2);
  walker.Object().SetPosition(tower.Position() + Vec2(0.2F, 0));
  // Drops anything recorded before the walk into the tower, so that the first entry is the
  // contact.
  walker.hits.clear();
  // Only 0.25 s have run since the tower appeared, and its ticks are 0.5 s apart.
  Run(0.05);  // A few physics steps, short of the first tick.
  ASSERT_FALSE(walker.hits.empty());
  EXPECT_FLOAT_EQ(walker.hits.front().force, -2);
  EXPECT_TRUE(tower.IsInitilize());
}

}  // namespace
}  // namespace orvell
