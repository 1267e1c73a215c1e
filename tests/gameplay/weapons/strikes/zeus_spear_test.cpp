/*
 * Tests spears that land around the weapon, the chains of lightning between them and the burning
 * zone of the evolved spear. The fixture rewrites the weapon's numbers in the skills text before a
 * run starts, so each test can choose how many spears fall and how many partners each one wants.
 * Landing puts a spear on the weapon's ActiveSpears list, and the chains are made anew when that
 * list changes. The tests compare the weapon's own lists with the live objects of the pools, so
 * that a spear or chain dropped from a list but not given back is noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/sprite_renderer.h"
#include "gameplay/weapons/strikes/zeus_spear_active_skill.h"
#include "gameplay/weapons/strikes/zeus_spear_bullet.h"
#include "gameplay/weapons/strikes/zeus_spear_chain_lightning.h"
#include "tests/gameplay/weapons/strikes/strikes_fixture.h"

namespace orvell {
namespace {

/// `count` spears of 40 % of the attack that stand 4 s, chains with `effects` partners ticking twice a second, and
/// a cool-down too long to come round in a test.
std::function<void(std::string&)> SpearNumbers(int count, int effects) {
  // The numbers are captured by copy because the edit runs after SpearNumbers has returned. The
  // lambda returns void, as ASSERT_NE requires of the function it stands in.
  return [count, effects](std::string& skills) {
    const std::string from = "Zeus_Spear: {BaseBulletNumb: 2, BaseCooldown: 5,";
    const std::size_t at = skills.find(from);
    ASSERT_NE(at, std::string::npos);
    // Doubled braces are how fmt writes a single one, so the result keeps the opening brace of the
    // entry.
    skills.replace(at, from.size(), fmt::format("Zeus_Spear: {{BaseBulletNumb: {}, BaseCooldown: 100,", count));
    const std::string effect = "BaseHitPerSec: 2, BaseHitEffect: 1, PushBackForce: 0, MaxLevel: 5, Priority: 10";
    // The search starts at the weapon's own entry, so an equal run of numbers in an earlier entry
    // is left alone.
    skills.replace(
        skills.find(effect, at), effect.size(),
        fmt::format("BaseHitPerSec: 2, BaseHitEffect: {}, PushBackForce: 0, MaxLevel: 5, Priority: 10", effects));
  };
}

class ZeusSpearTest : public StrikesFixture {
 protected:
  // Hides the fixture's Start. The name carries both numbers, for example spears3x2, since the
  // fixture tells edits apart by name.
  void Start(int count, int effects) {
    StrikesFixture::Start(fmt::format("spears{}x{}", count, effects), SpearNumbers(count, effects));
  }

  void SetUp() override { Start(2, 2); }

  /// The weapon with its first volley landed.
  ZeusSpearActiveSkill& Landed() {
    // The grant itself throws the first volley, and half a second is enough for it to land.
    auto& weapon = Take<ZeusSpearActiveSkill>(EActiveSkill::Zeus_Spear);
    Run(0.5);
    return weapon;
  }

  // Counts what the pool has handed out, whereas ActiveChains is the weapon's own list; the two
  // must agree.
  static std::vector<ZeusSpearChainLightning*> Chains(std::string_view key = "storm_chain") {
    return LiveOf<ZeusSpearChainLightning>(key);
  }

  /// Each chain joins two different landed spears, both of which list it, and each spear has at least as many chains
  /// as it wants.
  static void ExpectChainsJoinLandedSpears(const ZeusSpearActiveSkill& weapon) {
    // Ends are found through the spears' lists rather than asked of the chain, so a chain missing
    // from one list, or listed by a third spear, fails the count of two.
    const auto& spears = weapon.ActiveSpears();
    for (const Handle<ZeusSpearChainLightning>& chain : weapon.ActiveChains()) {
      ASSERT_TRUE(chain);
      std::vector<const ZeusSpearBullet*> ends;
      for (const Handle<ZeusSpearBullet>& spear : spears) {
        if (std::ranges::find(spear->listChain, chain.Get(), &Handle<ZeusSpearChainLightning>::Get) !=
            spear->listChain.end()) {
          ends.push_back(spear);
        }
      }
      ASSERT_EQ(ends.size(), 2U) << "a chain never joins a spear to itself";
      // Which spear a chain starts from is not fixed, so the ends are put in the chain's order
      // before its length and direction are checked.
      if (chain->Position() != ends[0]->Position()) std::swap(ends[0], ends[1]);
      EXPECT_EQ(chain->Position(), ends[0]->Position()) << "it starts at one of its spears";
      EXPECT_NEAR(chain->distance, glm::distance(ends[0]->Position(), ends[1]->Position()), 1e-3F);
      const Vec2 along = chain->Position() + chain->Object().Right() * chain->distance;
      EXPECT_NEAR(glm::distance(along, ends[1]->Position()), 0, 0.02F) << "and runs to the other";
    }
    // Two spears with 2 effects want 2 chains each, and both chains then join the same pair. With
    // 5 spears and 2 effects the wish is still 2, but a spear may hold more because others chose
    // it.
    const int wanted = std::min(static_cast<int>(spears.size()), weapon.BaseHitEffect());
    // A lone spear has no partner, so it can't be held to the minimum.
    if (spears.size() < 2) return;
    for (const Handle<ZeusSpearBullet>& spear : spears) {
      EXPECT_GE(static_cast<int>(spear->listChain.size()), wanted);
    }
  }
};

TEST_F(ZeusSpearTest, LandedSpearsAreChainedToAsManyPartnersAsTheWeaponHasEffects) {
  struct Case {
    int spears;
    int effects;
    std::size_t chains;  ///< Where the count is certain.
  };
  // A 0 for five spears means that the total depends on who picks whom, so only the rules in
  // ExpectChainsJoinLandedSpears are checked; for one spear it is the exact count.
  for (const Case& test : {Case{1, 2, 0}, Case{2, 2, 2}, Case{2, 1, 1}, Case{5, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << test.spears << " spears, " << test.effects << " effects");
    Start(test.spears, test.effects);
    auto& weapon = Take<ZeusSpearActiveSkill>(EActiveSkill::Zeus_Spear);
    EXPECT_TRUE(weapon.ActiveSpears().empty()) << "spears join only once they land";
    Run(0.5);
    ASSERT_EQ(weapon.ActiveSpears().size(), static_cast<std::size_t>(test.spears));
    for (const Handle<ZeusSpearBullet>& spear : weapon.ActiveSpears()) {
      EXPECT_LE(glm::distance(spear->Position(), weapon.Position()), weapon.Maxdistance + 1e-3F);
      EXPECT_TRUE(spear->FxLightning->IsActive());
      EXPECT_EQ(spear->Icon->sprite, spear->groundSprite);
    }
    if (test.chains > 0 || test.spears < 2) {
      EXPECT_EQ(weapon.ActiveChains().size(), test.chains);
    }
    EXPECT_EQ(Chains().size(), weapon.ActiveChains().size()) << "no chain is left over from an earlier landing";
    ExpectChainsJoinLandedSpears(weapon);
  }
}

TEST_F(ZeusSpearTest, ASpearThatEndsLeavesTheListAndTheChainsAreMadeAnewHoweverItEnds) {
  Start(3, 2);
  ZeusSpearActiveSkill& weapon = Landed();
  ASSERT_EQ(weapon.ActiveSpears().size(), 3U);
  // Given back by something else than its time: it leaves the list all the same.
  ZeusSpearBullet& ended = *weapon.ActiveSpears()[1];
  ended.Despawn();
  ASSERT_EQ(weapon.ActiveSpears().size(), 2U);
  EXPECT_EQ(weapon.ActiveChains().size(), 2U);
  ExpectChainsJoinLandedSpears(weapon);
  EXPECT_EQ(Chains().size(), 2U);
  // The rest stop at their time.
  Run(4);
  EXPECT_TRUE(weapon.ActiveSpears().empty());
  EXPECT_TRUE(weapon.ActiveChains().empty());
  EXPECT_TRUE(Live("storm_spear").empty());
  EXPECT_TRUE(Chains().empty());
}

TEST_F(ZeusSpearTest, AChainShocksWhatStandsOnItEachTickAndNothingBesideIt) {
  ZeusSpearActiveSkill& weapon = Landed();
  ASSERT_EQ(weapon.ActiveSpears().size(), 2U);
  const Vec2 a = weapon.ActiveSpears()[0]->Position();
  const Vec2 b = weapon.ActiveSpears()[1]->Position();
  // Landing points vary, so the pair may fall too close. The check also keeps normalize below from
  // a zero vector.
  if (glm::distance(a, b) < 1) GTEST_SKIP() << "the spears landed too close to stand a target between them";
  // A quarter turn of the line between the spears: for b - a = (3, 0) it is (0, 1), which puts the
  // second target 1.5 units beside the middle of the chains.
  const Vec2 across = glm::normalize(Vec2(-(b - a).y, (b - a).x));
  StrikeTarget& on = TargetAt((a + b) * 0.5F);
  StrikeTarget& beside = TargetAt((a + b) * 0.5F + across * 1.5F);
  Run(1.0);
  // Two chains, two ticks a second each; touching a chain is a plain hit, its ticks shock.
  std::size_t shocks = 0;
  for (const StrikeTarget::Hit& hit : on.hits) {
    EXPECT_FLOAT_EQ(hit.damage, weapon.BaseDamage());
    shocks += hit.shock ? 1 : 0;
  }
  EXPECT_EQ(shocks, 4U);
  EXPECT_TRUE(beside.hits.empty());
}

TEST_F(ZeusSpearTest, WithItsLinkedEquipmentSpearsLandOnARingAtWholeDegreeSteps) {
  Start(3, 1);
  // Worn before Landed grants the weapon, so the first volley already falls on the ring.
  Wear("Sigil_Drawer_Common", 1);
  ZeusSpearActiveSkill& weapon = Landed();
  ASSERT_EQ(weapon.ActiveSpears().size(), 3U);
  std::vector<float> angles;
  for (const Handle<ZeusSpearBullet>& spear : weapon.ActiveSpears()) {
    const Vec2 offset = spear->Position() - weapon.Position();
    EXPECT_NEAR(glm::length(offset), weapon.Maxdistance, 1e-3F);
    angles.push_back(Helper::Get2DAngle(offset));
  }
  std::ranges::sort(angles);
  // 360 / 3 = 120. Sorting makes both gaps 120 wherever the angles wrap: 37, 157 and 277 do, and
  // so do -83, 37 and 157.
  EXPECT_NEAR(angles[1] - angles[0], 120, 0.05F);
  EXPECT_NEAR(angles[2] - angles[1], 120, 0.05F);
  EXPECT_NEAR(angles[0], std::round(angles[0]), 0.02F);
}

TEST_F(ZeusSpearTest, AnEvolvedSpearBurnsAShockingZoneAsWideAsItsAreaUntilItStops) {
  Grant("Zeus_Spear", 4);
  Grant("Crit_Incease");
  Grant("Zeus_Spear_Evole");
  auto& weapon = Evolved<ZeusSpearActiveSkill>(EEvoleSkill::Zeus_Spear_Evole);
  weapon.Stop();
  for (PoolingObject* first : Live("storm_spear_evole")) first->Despawn();
  ASSERT_TRUE(Live("storm_zone").empty());
  // A lone spear, so that no chain reaches the target.
  weapon.SpawnBullet(weapon.Position() + Vec2(0, 2));
  Run(0.3);
  ASSERT_EQ(weapon.ActiveSpears().size(), 1U);
  ZeusSpearBullet& spear = *weapon.ActiveSpears()[0];
  const std::vector<PoolingObject*> zones = Live("storm_zone");
  ASSERT_EQ(zones.size(), 1U);
  EXPECT_EQ(zones[0]->Position(), spear.Position());
  EXPECT_EQ(zones[0]->Object().LocalScale(), Vec2(weapon.BaseAreaScale())) << "drawn as wide as it hits";
  // Half the area scale from the spear's centre, well within the zone's reach.
  StrikeTarget& inside = TargetAt(spear.Position() + Vec2(weapon.BaseAreaScale() * 0.5F, 0));
  Run(1);
  std::size_t shocks = 0;
  for (const StrikeTarget::Hit& hit : inside.hits) shocks += hit.shock ? 1 : 0;
  EXPECT_EQ(shocks, static_cast<std::size_t>(weapon.BaseHitPerSec())) << "one a tick";
  spear.StopSpear();
  EXPECT_TRUE(Live("storm_zone").empty());
  EXPECT_TRUE(weapon.ActiveSpears().empty());
  // Cleared so that only hits dealt after the spear stopped could fail the last check.
  inside.hits.clear();
  Run(1);
  EXPECT_TRUE(inside.hits.empty());
}

TEST_F(ZeusSpearTest, AnEvolutionTakesEverySpearAndChainOfTheWeaponWithIt) {
  ZeusSpearActiveSkill& weapon = Landed();
  ASSERT_EQ(Chains().size(), 2U);
  weapon.ExcuteSkill();  // A second volley in the air when the weapon evolves.
  ASSERT_EQ(Live("storm_spear").size(), 4U);
  // Four picks on top of the one in Landed bring the weapon to level 5.
  Grant("Zeus_Spear", 4);
  Grant("Crit_Incease");
  Grant("Zeus_Spear_Evole");
  EXPECT_TRUE(Live("storm_spear").empty()) << "landed and flying alike";
  EXPECT_TRUE(Chains().empty());
  // Time enough for the volley that was in the air to have landed and been chained, had it
  // outlived the weapon.
  Run(1);
  EXPECT_TRUE(Live("storm_spear").empty());
  EXPECT_TRUE(Chains().empty());
  EXPECT_FALSE(Live("storm_spear_evole").empty()) << "the evolution throws its own";
}

}  // namespace
}  // namespace orvell
