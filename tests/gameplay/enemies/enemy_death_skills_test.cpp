/*
 * Kills enemies whose skills act at their death and checks what they leave behind: copies
 * scattered around the body, or a giant that drops in from above the view. Die is called directly,
 * and the results are read from the spawner's live enemies and from the pools' active lists.
 */
#include <gtest/gtest.h>

#include "gameplay/enemies/skills/call_huck_buster_skill.h"
#include "tests/gameplay/enemies/enemy_skills_fixture.h"

namespace orvell {
namespace {

class EnemyDeathSkillsTest : public EnemySkillsFixture {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(EnemyDeathSkillsTest, EachDeathOfAJellyLeavesThreeCopiesAroundItAtItsFactorsAndColours) {
  Enemy& splotch = SpawnEnemy("Splotch", {2, 1}, true);
  splotch.enemySpriteController->spr->color = Color{1, 0.5F, 0.5F, 1};
  const Vec2 fell = splotch.Position();
  splotch.Die();
  const std::vector<Enemy*> copies = Live("Splotchling");
  ASSERT_EQ(copies.size(), 3U);
  for (const Enemy* copy : copies) {
    EXPECT_LE(Distance(copy->Position(), fell), 2.5F + 1e-4F);
    EXPECT_FALSE(copy->IsBoss());
    // The copies of a boss get 40 times the hit points although they are not bosses themselves.
    EXPECT_FLOAT_EQ(copy->MaxHP(), copy->enemyStats->Hp * Manager().GetMultiple() * 40);
    EXPECT_EQ(copy->enemySpriteController->spr->color, (Color{1, 0.5F, 0.5F, 1}));
  }
  EXPECT_EQ(Out("splotch_split").size(), 3U);

  // Once a death: the same jelly spawned again bursts again, into three more.
  Enemy& again = SpawnEnemy("Splotch", {-2, 1});
  // The same object lives a second time, so a burst marked as done in its first life would be
  // missing here. The first three copies are still alive, which makes six.
  ASSERT_EQ(&again, &splotch);
  again.Die();
  EXPECT_EQ(Live("Splotchling").size(), 6U);
}

TEST_F(EnemyDeathSkillsTest, TheCalledInGiantDropsFromAScreenAboveLandsAndThenWalksAndABossCallsABoss) {
  for (const bool boss : {false, true}) {
    // A fresh run for each case, or the first giant would still be counted in the second.
    StartRun();
    Enemy& caller = SpawnEnemy("Hornblower", {1, 2}, boss);
    const float drop = SkillOf<CallHuckBusterSkill>(caller).timeDrop;
    caller.Die();
    ASSERT_EQ(Live("Thudder").size(), 1U);
    Enemy& giant = *Live("Thudder")[0];
    EXPECT_EQ(giant.IsBoss(), boss);
    EXPECT_FLOAT_EQ(giant.ParentScale(), boss ? 2.5F : 1);
    // The giant starts one screen height above the caller's y of 2, and falls to that height.
    EXPECT_NEAR(giant.Position().y, 2 + View().ScreenHigh(), 1e-4F);
    EXPECT_TRUE(giant.mover->movingOnTween);
    EXPECT_EQ(Out("hornblower_call").size(), 1U);

    // The two runs look 0.05 s before and 0.05 s after the end of the drop.
    RunEnemies(drop - 0.05);
    EXPECT_GT(giant.Position().y, 2.05F);
    EXPECT_TRUE(Out("thudder_landing").empty());
    RunEnemies(0.1);
    EXPECT_FALSE(giant.mover->movingOnTween);
    EXPECT_EQ(Out("thudder_landing").size(), 1U);
    const Vec2 landed = giant.Position();
    RunEnemies(0.5);
    EXPECT_LT(Distance(giant.Position(), Vehicle().Position()), Distance(landed, Vehicle().Position()));
  }
}

TEST_F(EnemyDeathSkillsTest, AGiantKilledOnItsWayDownNeverLandsAndItsNextSpawnWalks) {
  Enemy& caller = SpawnEnemy("Hornblower", {1, 2});
  caller.Die();
  Enemy& giant = *Live("Thudder")[0];
  Run(0.2);
  giant.Die();
  Run(1);
  EXPECT_TRUE(Out("thudder_landing").empty());

  Enemy& again = SpawnEnemy("Thudder", {3, 0});
  ASSERT_EQ(&again, &giant);
  // If the drop that was cut short left this flag set, the reused giant would never walk.
  EXPECT_FALSE(again.mover->movingOnTween);
  RunEnemies(0.5);
  EXPECT_LT(again.Position().x, 3);
}

}  // namespace
}  // namespace orvell
