/*
 * Checks skills that answer a hit: a blink that moves the enemy in place of the push, and a king
 * that calls a ring of followers once its hit points are low. The fixture zeroes critical rate and
 * luck, so damage lands exactly as given and shares of MaxHP can be worked out beforehand. Two
 * tests spawn the same pooled object again to show that a skill starts its next life ready.
 */
#include <gtest/gtest.h>

#include "gameplay/enemies/skills/enemy_teleport_skill.h"
#include "gameplay/enemies/skills/king_spawn_skill.h"
#include "tests/gameplay/enemies/enemy_skills_fixture.h"

namespace orvell {
namespace {

class EnemyHitSkillsTest : public EnemySkillsFixture {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(EnemyHitSkillsTest, ABlinkTakesTheFirstHitsPushAndTheNextHitWithinTheCoolDownPushesAsUsual) {
  Enemy& flicker = SpawnEnemy("Flicker", {2, 1});
  const auto& blink = SkillOf<EnemyTeleportSkill>(flicker);
  const Vec2 start = flicker.Position();
  Hit(flicker, 5, 1);
  Run(0.2);  // Long enough for any push to end.
  // The distance is exactly that of the blink, so no push was added to it.
  EXPECT_NEAR(Distance(flicker.Position(), start), blink.DistanceTele * flicker.ParentScale(), 1e-4F);
  EXPECT_EQ(Out("flicker_blink").size(), 2U);
  EXPECT_FALSE(blink.canExcute);

  const Vec2 landed = flicker.Position();
  Hit(flicker, 5, 1);
  EXPECT_TRUE(flicker.mover->pushBackTween.IsActive());
  Run(0.2);
  const float push = 5.0F / flicker.MaxHP() / flicker.Mass() * 0.5F;
  EXPECT_NEAR(Distance(flicker.Position(), landed), push, 1e-3F);

  // Some of the cool-down has passed already, so a whole one more is sure to end it.
  Run(blink.cooldown);
  const Vec2 rested = flicker.Position();
  Hit(flicker, 5, 1);
  EXPECT_NEAR(Distance(flicker.Position(), rested), blink.DistanceTele, 1e-4F);
}

TEST_F(EnemyHitSkillsTest, AKilledBlinkerDoesNotBlinkAndItsNextSpawnIsReadyAgain) {
  Enemy& flicker = SpawnEnemy("Flicker", {2, 1});
  // One point above MaxHP, because an enemy left with exactly zero hit points lives on.
  Hit(flicker, flicker.MaxHP() + 1);
  EXPECT_TRUE(Out("flicker_blink").empty());

  Enemy& again = SpawnEnemy("Flicker", {-2, 1});
  ASSERT_EQ(&again, &flicker);
  const Vec2 start = again.Position();
  Hit(again, 1);
  // This hit carries no push, so only a blink can have moved the enemy.
  EXPECT_GT(Distance(again.Position(), start), 1);
}

TEST_F(EnemyHitSkillsTest, AKingBelowItsShareCallsItsRingOnceASpawnAtItsFactorsAndScale) {
  Enemy& king = SpawnEnemy("Broodking", {1, 2}, true);
  const auto& brood = SkillOf<KingSpawnSkill>(king);
  Hit(king, king.MaxHP() * 0.65F);  // 35 % left: not yet.
  EXPECT_TRUE(Live("Skitter").empty());

  // 65 % and 10 % leave 25 %, so the share that sets off the call lies between 25 % and 35 %.
  Hit(king, king.MaxHP() * 0.1F);
  const std::vector<Enemy*> ring = Live("Skitter");
  ASSERT_EQ(ring.size(), static_cast<std::size_t>(brood.numberSpawn));
  for (const Enemy* follower : ring) {
    EXPECT_NEAR(Distance(follower->Position(), king.Position()), brood.distanceToSpawn * 2.5F, 1e-3F);
    EXPECT_FALSE(follower->IsBoss());
    EXPECT_FLOAT_EQ(follower->ParentScale(), 2.5F);
    EXPECT_FLOAT_EQ(follower->MaxHP(), follower->enemyStats->Hp * Manager().GetMultiple() * 40);
  }
  // Evenly round: the first two are a sixth of a turn apart.
  const float apart = Distance(ring[0]->Position(), ring[1]->Position());
  // For points a sixth of a turn apart the chord equals the radius, which is why the same length
  // is expected as from the king.
  EXPECT_NEAR(apart, brood.distanceToSpawn * 2.5F, 1e-3F);
  EXPECT_EQ(Out("broodking_summon").size(), ring.size());

  Hit(king, 1);
  EXPECT_EQ(Live("Skitter").size(), ring.size());

  king.Die();
  Enemy& again = SpawnEnemy("Broodking", {-1, 2});
  ASSERT_EQ(&again, &king);
  // 20 % is left, below the share at the first hit. The old ring outlives its king, so the new one
  // doubles the count.
  Hit(again, again.MaxHP() * 0.8F);
  EXPECT_EQ(Live("Skitter").size(), 2 * ring.size());
}

TEST_F(EnemyHitSkillsTest, AKingKilledOutrightCallsNoRing) {
  Enemy& king = SpawnEnemy("Broodking", {1, 2});
  // This hit passes the share as well, but death comes first and nothing may be called.
  Hit(king, king.MaxHP() + 1);
  EXPECT_TRUE(Live("Skitter").empty());
}

}  // namespace
}  // namespace orvell
