/*
 * Fires machine-gun bullets at enemies and rocks placed on their path and checks hits, range and
 * the return to the pool. A bullet is spawned from the pool, then armed by InitBullet, and
 * IsInitilize() stays true until it strikes or reaches its distance. The skills' own action is
 * stopped first, so that the counted hits come from the bullet under test.
 */
#include <gtest/gtest.h>

#include "gameplay/weapons/player_bullet.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {
namespace {

class PlayerBulletTest : public SkillsFixture {
 protected:
  void SetUp() override { StartRun(); }

  TestEnemy& EnemyAt(Vec2 position) {
    SceneObject& enemy = Spawn("Enemy");
    enemy.SetPosition(position);
    return *enemy.Get<TestEnemy>();
  }

  /// A machine-gun bullet from the origin, flying up: 7 damage, 2 of push, `speed` units a second, 8 units far.
  PlayerBullet& Fire(float speed, bool piercing, float rotation = 0) {
    auto* bullet = Helper::SpawnBullet<PlayerBullet>(Weapon(EActiveSkill::Machine_Gun).bulletPrefabs, {0, 0}, rotation);
    bullet->piercing = piercing;
    bullet->InitBullet(7, 2, speed, 8, 1, 0, 0);
    return *bullet;
  }

  // The lookup is not checked against end(), so call this only once a bullet has been spawned and
  // its pool exists.
  static const Pool& Bullets() { return ObjectPooler::Instance->Pools().find("machine_gun_bullet")->second; }
};

// At 400 units a second a frame of a sixtieth carries the bullet about 6.7 units, past both
// enemies at once. It must still strike the one at 3 and spare the one at 5.
TEST_F(PlayerBulletTest, ABulletStopsAtTheFirstEnemyHoweverFastItFlies) {
  for (const float speed : {10.0F, 400.0F}) {
    SCOPED_TRACE(speed);
    StartRun();
    Skills().StopAction();  // Only the test's own bullet flies.
    TestEnemy& near = EnemyAt({0, 3});
    TestEnemy& far = EnemyAt({0, 5});
    PlayerBullet& bullet = Fire(speed, false);
    Run(1);
    EXPECT_EQ(near.hits, 1);
    EXPECT_FLOAT_EQ(near.lastDamage, 7);
    EXPECT_FLOAT_EQ(near.lastForce, 2);
    EXPECT_EQ(far.hits, 0);
    EXPECT_FALSE(bullet.IsInitilize());
    EXPECT_FALSE(bullet.Object().IsActive());
  }
}

TEST_F(PlayerBulletTest, AFastBulletHitsAnEnemyAnywhereOnItsWayFromTheMuzzleToItsEnd) {
  // At 120 units a second a frame carries it 2 units: an enemy just before the muzzle is passed in the first frame
  // and one before its end in the last. The bullet flown before it, to the right, left its pool at (8, 0).
  for (const float y : {0.6F, 7.7F}) {
    SCOPED_TRACE(y);
    StartRun();
    Skills().StopAction();
    PlayerBullet& before = Fire(20, false, -90);
    // 8 units at 20 a second take 0.4 seconds, so the bullet is back in its pool by then. Its next
    // flight has to be traced from the new muzzle, not from where it ended.
    Run(0.6);
    ASSERT_FALSE(before.IsInitilize());
    TestEnemy& enemy = EnemyAt({0, y});
    EXPECT_EQ(&Fire(120, false), &before) << "handed out again";
    Run(0.3);
    EXPECT_EQ(enemy.hits, 1);
  }
}

// At 10 units a second the bullet is near 7 after 0.7 seconds, past both enemies and still flying.
// It reaches its distance of 8 at 0.8 seconds, within the second run. It overlaps an enemy for
// several frames, yet may hurt it only once.
TEST_F(PlayerBulletTest, APiercingBulletHitsEveryEnemyOnceAndEndsAtItsDistance) {
  Skills().StopAction();
  TestEnemy& near = EnemyAt({0, 3});
  TestEnemy& far = EnemyAt({0, 5});
  PlayerBullet& bullet = Fire(10, true);
  Run(0.7);
  EXPECT_EQ(near.hits, 1);
  EXPECT_EQ(far.hits, 1);
  EXPECT_TRUE(bullet.IsInitilize());
  EXPECT_NEAR(bullet.Object().Position().y, 7, 0.2F);
  Run(0.2);
  EXPECT_FALSE(bullet.IsInitilize());
  EXPECT_EQ(Bullets().deactiveList.size(), 1U) << "back in its pool";
  EXPECT_TRUE(Bullets().activeList.empty());
}

// The first flight ends after 0.4 of the 0.5 seconds. State left from it, such as the distance
// flown, would end the second one before the enemy at 4.
TEST_F(PlayerBulletTest, ABulletReturnedToItsPoolFliesAfreshWhenSpawnedAgain) {
  Skills().StopAction();
  PlayerBullet& first = Fire(20, false);
  Run(0.5);
  ASSERT_FALSE(first.IsInitilize());
  TestEnemy& enemy = EnemyAt({0, 4});
  PlayerBullet& again = Fire(20, false);
  EXPECT_EQ(&again, &first) << "the pool gives the same bullet back";
  EXPECT_TRUE(again.IsInitilize());
  Run(0.5);
  EXPECT_EQ(enemy.hits, 1);
}

// Half a second at 10 units a second brings the bullet to 5: beyond the rock at 3 but short of its
// distance of 8. So a bullet no longer armed was stopped by the rock, not by its range.
TEST_F(PlayerBulletTest, AnObstacleStopsOnlyABulletMadeToImpactItThatDoesNotPierce) {
  struct Case {
    bool canImpact;
    bool piercing;
    bool stopped;
  };
  for (const Case& test : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << test.canImpact << test.piercing);
    StartRun();
    Skills().StopAction();
    Spawn("Rock").SetPosition({0, 3});
    PlayerBullet& bullet = Fire(10, test.piercing);
    bullet.CanImpactObstacle = test.canImpact;
    Run(0.5);
    EXPECT_EQ(bullet.IsInitilize(), !test.stopped);
  }
}

// The bullet is spawned right on the enemy, but InitBullet is left out. It must deal no damage,
// and must not go back to the pool either.
TEST_F(PlayerBulletTest, AContactBeforeTheBulletIsArmedIsIgnored) {
  Skills().StopAction();
  TestEnemy& enemy = EnemyAt({0, 0});
  auto* bullet = Helper::SpawnBullet<PlayerBullet>(Weapon(EActiveSkill::Machine_Gun).bulletPrefabs, {0, 0});
  Run(0.1);
  EXPECT_EQ(enemy.hits, 0);
  EXPECT_TRUE(bullet->Object().IsActive());
}

}  // namespace
}  // namespace orvell
