/*
 * Follows an enemy that enters on a thread: the thread reaches down from an anchor above the
 * screen, the enemy hangs at its end and swings, then jumps off with a spin and starts to walk.
 * While movingOnTween is set the enemy does not walk by itself. The thread comes from a pool of
 * its own and must go back however the swing ends, be it in the jump, by the enemy's death or by
 * clearing the run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/helper.h"
#include "gameplay/enemies/skills/spiderman_rope.h"
#include "gameplay/enemies/skills/spiderman_skill.h"
#include "tests/gameplay/enemies/enemy_skills_fixture.h"

namespace orvell {
namespace {

class SpidermanSkillTest : public EnemySkillsFixture {
 protected:
  void SetUp() override { StartRun(); }

  static Vec2 Tip(const SpidermanRope& rope) { return rope.childTransform->Position(); }

  /// Frames, without the enemies' walk, until `done` holds; the seconds that took.
  double Until(const std::function<bool()>& done) {
    double waited = 0;
    // Gives up after 3 s, so a condition that never comes true fails the caller's check on the
    // time and does not hang the test.
    for (; !done() && waited < 3; waited += 1.0 / 60) Run(1.0 / 60);
    return waited;
  }
};

TEST_F(SpidermanSkillTest, TheThreadReachesFromItsAnchorAboveTheScreenToTheEnemyWhereverTheVehicleIs) {
  // Far from the origin, so that an anchor placed in world coordinates and not by the view would
  // be noticed.
  Vehicle().SetPosition({40, -25});
  Run(0.2);
  const Vec2 spawn = Vehicle().Position() + Vec2(2, -7);
  Enemy& dangler = SpawnEnemy("Dangler", spawn);
  const auto& swing = SkillOf<SpidermanSkill>(dangler);
  SpidermanRope& rope = *swing.Rope();
  EXPECT_TRUE(dangler.mover->movingOnTween);
  Run(0.2);
  const Vec2 anchor = rope.Position();
  EXPECT_NEAR(anchor.y, View().ScreenTopEdge() + 2, 1e-3F);
  EXPECT_GE(anchor.x, View().ScreenLeftEdge() + swing.offsetPos);
  EXPECT_LE(anchor.x, View().ScreenRightEdge() - swing.offsetPos);
  // The thread is stretched by its x scale, which therefore equals its length.
  EXPECT_NEAR(rope.Object().LocalScale().x, Distance(anchor, spawn), 1e-3F);
  EXPECT_NEAR(Distance(Tip(rope), spawn), 0, 0.02F);
  EXPECT_NEAR(rope.Object().Rotation(), Helper::Get2DAngle(spawn - anchor), 0.01F);

  // The anchor keeps its place above the vehicle as it drives, and the enemy hangs at the thread's end.
  const Vec2 above = anchor - Vehicle().Position();
  // Thirty frames are 0.5 s, with the vehicle moving 0.05 a frame. The tolerance of 0.06 lets the
  // anchor lag one frame behind.
  for (int frame = 0; frame < 30; ++frame) {
    Vehicle().SetPosition(Vehicle().Position() + Vec2(0.05F, 0));
    RunEnemies(1.0 / 60);
    EXPECT_NEAR(Distance(rope.Position(), Vehicle().Position() + above), 0, 0.06F);
    EXPECT_NEAR(Distance(dangler.Position(), Tip(rope)), 0, 1e-3F);
  }
  // 0.2 s and 0.5 s have passed since the spawn, so the thread is let go about 1.2 s after it.
  const double swung = 0.7 + Until([&rope] { return !rope.Object().IsActive(); });
  EXPECT_NEAR(swung, 1.2, 0.05);
  EXPECT_EQ(swing.Rope(), nullptr);

  // The jump off, with its spin; then it walks.
  const Vec2 letGo = dangler.Position();
  EXPECT_NEAR(Until([&dangler] { return !dangler.mover->movingOnTween; }), 1, 0.05);
  EXPECT_EQ(dangler.Object().LocalRotation(), 0);
  EXPECT_NEAR(Distance(dangler.Position(), letGo), swing.offsetPos, 0.05F);
}

TEST_F(SpidermanSkillTest, AnEnemyThatDiesOnTheThreadEndsTheSwingAndIsNotMovedByItOnceReused) {
  Enemy& dangler = SpawnEnemy("Dangler", {2, -7});
  SpidermanRope& rope = *SkillOf<SpidermanSkill>(dangler).Rope();
  RunEnemies(0.6);
  Hit(dangler, dangler.MaxHP() + 1);
  EXPECT_FALSE(rope.Object().IsActive());
  EXPECT_TRUE(Out("dangler_thread").empty());
  // A swing still running after the death would move the pooled object away from here.
  const Vec2 pooled = dangler.Position();
  Run(1);
  EXPECT_EQ(dangler.Position(), pooled);

  Enemy& again = SpawnEnemy("Dangler", {-2, -6});
  ASSERT_EQ(&again, &dangler);
  EXPECT_EQ(Out("dangler_thread").size(), 1U);
  // The new thread is still on its way up: nothing moves the enemy yet.
  RunEnemies(0.15);
  EXPECT_EQ(again.Position(), Vec2(-2, -6));
}

TEST_F(SpidermanSkillTest, AnEnemyPutAwayAtTheRunsEndGivesItsThreadBack) {
  SpawnEnemy("Dangler", {2, -7});
  RunEnemies(0.5);
  // The enemy is put away without dying, so the thread cannot depend on the death alone to be
  // returned.
  Spawner().ClearEnemy();
  EXPECT_TRUE(Out("dangler_thread").empty());
}

}  // namespace
}  // namespace orvell
