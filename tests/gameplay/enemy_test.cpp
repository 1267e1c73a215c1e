/*
 * Takes plain enemies through a run: walking, contact damage, critical hits, pushes, death and
 * return from the pool, then the cost of a large crowd. Damage goes in through TakeDamage and time
 * through RunEnemies, which also walks the enemies. Where a walk would blur what is measured,
 * moveSpeed is set to zero first. Spawning a kind again after its death yields the same object, so
 * leftovers of the first life can be looked for.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "foundation/resolution_manager.h"
#include "gameplay/enemies/enemy_impact_zone.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/enemy_sprite_controller.h"
#include "tests/gameplay/run_fixture.h"
#include "tools/playtest/allocation_count.h"

namespace orvell {
namespace {

class EnemyTest : public RunFixture {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(EnemyTest, WalksStraightAtTheVehicleAtItsOwnSpeedFacingItsWay) {
  Enemy& skitter = SpawnEnemy("Skitter", {2.5F, 0});
  RunEnemies(0.5);
  // Half a second at MoveSpeed, straight along x because both stand at y 0.
  EXPECT_NEAR(skitter.Position().x, 2.5F - 0.5F * skitter.MoveSpeed(), 0.02F);
  EXPECT_NEAR(skitter.Position().y, 0, 1e-4F);
  // The art faces left, so one walking left is drawn as it is.
  EXPECT_FALSE(skitter.enemySpriteController->spr->flipX);

  Enemy& other = SpawnEnemy("Skitter", {-2.5F, 1});
  RunEnemies(0.1);
  EXPECT_TRUE(other.enemySpriteController->spr->flipX);
}

TEST_F(EnemyTest, TouchingTheVehicleHurtsItOnceAnIntervalAtTheRunsStrengthOnly) {
  Enemy& boss = SpawnEnemy("Gloop", {0.5F, 0}, true);
  // A boss's damage factor is for its skills: its contact hit is the kind's damage at the run's strength.
  EXPECT_FLOAT_EQ(boss.impactDamage, boss.enemyStats->Damage * Manager().GetMultiple());
  const float full = Vehicle().CurrentHp();
  RunEnemies(2.5);
  // At once, then after one and two seconds.
  EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), full - 3 * boss.impactDamage);
}

TEST_F(EnemyTest, CriticalHitsDealDoubleAndOnlyTheCriticalRateMakesThem) {
  struct Case {
    float critRate;
    float luck;
    bool critical;
  };
  // Full luck with no critical rate must stay an ordinary hit. The base damage is 10, so a
  // critical one takes 20.
  for (const Case& c : {Case{100, 0, true}, Case{0, 100, false}}) {
    Stats().Crit_Rate_Increase.Value = c.critRate;
    Stats().Luck_Increase.Value = c.luck;
    Enemy& gorrok = SpawnEnemy("Gorrok", {1, 1});
    const float full = gorrok.CurrentHp();
    // Counted before the hit, so that the number at the back of the list is known to belong to it.
    const std::size_t shown = Numbers().size();
    gorrok.TakeDamage(10, 0, nullptr, false, true);
    EXPECT_FLOAT_EQ(gorrok.CurrentHp(), full - (c.critical ? 20.0F : 10.0F)) << c.critRate;
    ASSERT_EQ(Numbers().size(), shown + 1);
    const TextDamage& number = *Numbers().back();
    EXPECT_EQ(TextOf(number), c.critical ? "20" : "10");
    EXPECT_EQ(number.textDamage->color, c.critical ? Pool().critHitColor : Pool().normalHitColor);
  }
}

TEST_F(EnemyTest, ExactlyNoHitPointsLeftLivesAndTheNextHitKillsOnce) {
  // A reference to the running count, so each later read includes the deaths reported since.
  int& kills = Count(Constant::ON_ENEMY_DIE);
  Enemy& skitter = SpawnEnemy("Skitter", {1, 0});
  // Damage equal to the full hit points leaves zero, and zero still lives. Death needs a hit that
  // goes below it.
  skitter.TakeDamage(skitter.MaxHP(), 0, nullptr, false, true);
  EXPECT_TRUE(skitter.IsAlive());
  EXPECT_EQ(skitter.CurrentHp(), 0);

  skitter.TakeDamage(1, 0, nullptr, false, true);
  EXPECT_FALSE(skitter.IsAlive());
  EXPECT_EQ(kills, 1);
  // Dead already: neither a hit nor another death counts or drops again.
  const std::size_t orbs = Pickups(EItemInGame::Exp).size();
  skitter.TakeDamage(5, 0, nullptr, false, true);
  skitter.Die();
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Manager().currentKillCount, 1);
  EXPECT_EQ(Pickups(EItemInGame::Exp).size(), orbs);
}

TEST_F(EnemyTest, ADeadEnemyBurstsAndGoesBackToItsPoolAndComesBackWhole) {
  Enemy& strider = SpawnEnemy("Strider", {1, 0});
  // A slowdown left on the enemy on purpose: the respawn below must come back without it.
  strider.mover->moveSpeedReduce = 0.5F;
  RunEnemies(0.1);
  // Read before the killing hit, as the object is back in its pool afterwards.
  const bool bodyMirrored = strider.enemySpriteController->spr->flipX;
  strider.TakeDamage(strider.MaxHP() + 1, 0, nullptr, false, true);
  EXPECT_TRUE(Spawner().listActiveEnemy.empty());
  EXPECT_FALSE(strider.Object().IsActive());
  // The burst is mirrored exactly when the body is not.
  const auto& bursts = Pool().Pools().at("enemy_death").activeList;
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_EQ(bursts[0]->Object().GetInChildren<SpriteRenderer>()->flipX, !bodyMirrored);
  EXPECT_EQ(bursts[0]->Position(), strider.Position());

  Enemy& again = SpawnEnemy("Strider", {-1, 0});
  EXPECT_EQ(&again, &strider);  // The oldest given back.
  EXPECT_TRUE(again.IsAlive());
  EXPECT_EQ(again.CurrentHp(), again.MaxHP());
  EXPECT_EQ(again.mover->moveSpeedReduce, 0);
  EXPECT_EQ(Spawner().CurrentEnemy(), 1);
}

TEST_F(EnemyTest, AHitPushesAwayFromTheVehicleByItsForceOverHitPointsAndMass) {
  Enemy& gloop = SpawnEnemy("Gloop", {2, 0});
  // Without its walk, the enemy's whole change of place is the push.
  gloop.moveSpeed = 0;
  // A push of 0.5 F / (hp x mass) units.
  const float force = 20;
  gloop.TakeDamage(1, force, nullptr, false, true);
  RunEnemies(0.5);
  // A force of 20 gives 10 / (hp x mass), added to x because the vehicle is on the left.
  EXPECT_NEAR(gloop.Position().x, 2 + 0.5F * force / (gloop.MaxHP() * gloop.Mass()), 1e-3F);

  // A push of 0.01 s or less is not made.
  const float before = gloop.Position().x;
  gloop.TakeDamage(1, 0.05F, nullptr, false, true);
  RunEnemies(0.2);
  EXPECT_FLOAT_EQ(gloop.Position().x, before);
}

TEST_F(EnemyTest, ASecondHitDuringAPushFirstCompletesTheFirst) {
  Enemy& gloop = SpawnEnemy("Gloop", {2, 0});
  gloop.moveSpeed = 0;
  const float push = 0.5F * 40 / (gloop.MaxHP() * gloop.Mass());
  gloop.TakeDamage(1, 40, nullptr, false, true);
  RunEnemies(1.0 / 60);
  // One frame into the first push. The second hit moves the enemy to that push's end at once and
  // starts its own from there, so in the end both count in full. Dropping the rest of the first
  // would leave the enemy short.
  gloop.TakeDamage(1, 40, nullptr, false, true);
  EXPECT_NEAR(gloop.Position().x, 2 + push, 1e-3F);
  RunEnemies(1);
  EXPECT_NEAR(gloop.Position().x, 2 + 2 * push, 1e-3F);
}

TEST_F(EnemyTest, AnEnemyLeftFarBehindComesRoundToTheVehiclesFarSide) {
  const ResolutionManager& view = *ResolutionManager::Instance;
  // Past this distance an enemy is brought round. The first one starts 0.1 beyond the line, the
  // second 0.5 inside it.
  const float beyond = view.screenRightEdge + Spawner().ReSpawnOffset;
  Enemy& shellback = SpawnEnemy("Shellback", {beyond + 0.1F, 0});
  const float before = shellback.Position().x;
  RunEnemies(1.0 / 60);
  // Across a point within a unit of the vehicle, to 0.6 of its distance from that point.
  EXPECT_NEAR(shellback.Position().x, -0.6F * before, 1.6F + 0.02F);

  Enemy& near = SpawnEnemy("Shellback", {beyond - 0.5F, 3});
  RunEnemies(1.0 / 60);
  // Still within 0.1 of its start, so it only walked.
  EXPECT_GT(near.Position().x, beyond - 0.6F);
}

TEST_F(EnemyTest, AHitFlashesTheEnemysOwnWhiteShapeForItsFlashTimeAndABossBriefly) {
  Enemy& skitter = SpawnEnemy("Skitter", {1, 2});
  SceneObject& flash = skitter.enemySpriteController->hitSpr->Object();
  EXPECT_FALSE(flash.IsActive());
  skitter.TakeDamage(1, 0, nullptr, false, true);
  EXPECT_TRUE(flash.IsActive());
  EXPECT_EQ(skitter.enemySpriteController->hitSpr->sprite, skitter.spriteFlash);
  RunEnemies(skitter.flashTime * 0.5F);
  EXPECT_TRUE(flash.IsActive());
  // One and a half flash times since the hit.
  RunEnemies(skitter.flashTime);
  EXPECT_FALSE(flash.IsActive());

  Enemy& boss = SpawnEnemy("Skitter", {-1, 2}, true);
  boss.TakeDamage(1, 0, nullptr, false, true);
  // Two frames are enough for a boss's flash to be over.
  RunEnemies(2.0 / 60);
  EXPECT_FALSE(boss.enemySpriteController->hitSpr->Object().IsActive());
}

TEST_F(EnemyTest, TheWalkTurnsItsFramesAndSortsLowerEnemiesInFront) {
  Enemy& gorrok = SpawnEnemy("Gorrok", {1, -2});
  gorrok.moveSpeed = 0;
  const SpriteRenderer& body = *gorrok.enemySpriteController->spr;
  const Sprite* first = body.sprite;
  // Two and a half frame lengths end between two turns of the walk, so the check does not sit on a
  // change.
  RunEnemies(gorrok.animFrameRate * 2.5);
  EXPECT_NE(body.sprite, first);
  // At y -2 the order is about 200. A lower enemy gets a higher order and is drawn in front.
  EXPECT_EQ(body.sortingOrder, static_cast<int>(gorrok.Position().y * -100));
}

TEST_F(EnemyTest, AFrameOfSevenHundredEnemiesAllocatesNothingOnceWarm) {
  // Without this the crowd's contact hits could end the vehicle, and the run with it, before the
  // measuring.
  Vehicle().isImortal = true;
  // The angles step by 0.9 radians and the distances run from 2 to 5 in steps of 0.5, which
  // spreads both kinds all round the vehicle.
  for (int i = 0; i < 700; ++i) {
    const float angle = static_cast<float>(i) * 0.9F;
    const float distance = 2 + static_cast<float>(i % 7) * 0.5F;
    SpawnEnemy(i % 2 == 0 ? "Skitter" : "Gloop", Vec2(std::cos(angle), std::sin(angle)) * distance);
  }
  // Long enough for the crowd to close round the vehicle, so that the contacts' grid has grown to it.
  RunEnemies(4);
  for (int frame = 0; frame < 60; ++frame) {
    // Read anew for each frame, so that a failure names the frame that allocated.
    const std::uint64_t before = AllocationCount();
    RunEnemies(1.0 / 60);
    EXPECT_EQ(AllocationCount() - before, 0U) << frame;
  }
  // The crowd is still whole, so the frames above were measured with all 700.
  EXPECT_EQ(Spawner().CurrentEnemy(), 700);
}

}  // namespace
}  // namespace orvell
