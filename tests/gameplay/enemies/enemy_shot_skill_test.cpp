/*
 * Checks the timer behind enemy attacks and the shots of an enemy that spits. The timer is watched
 * through a skill that only counts its actions. The flight tests call ExcuteSkill themselves, so
 * that a flight starts at a known moment, and advance time with Run, which leaves out the enemies'
 * walk and so keeps the shooter in place. Shots are pooled, so a stopped one that is fired again
 * must carry nothing over from its old flight.
 */
#include <gtest/gtest.h>

#include "foundation/helper.h"
#include "gameplay/enemies/skills/enemy_bullet.h"
#include "gameplay/enemies/skills/enemy_shot_skill.h"
#include "tests/gameplay/enemies/enemy_skills_fixture.h"

namespace orvell {
namespace {

/// Counts its actions, so that the timer can be watched on its own.
class CountingTimerSkill : public EnemyTimerAttackSkill {
 public:
  void ExcuteSkill() override { ++actions; }
  int actions = 0;
};

// Lets the YAML below name the skill as a component.
const Registered<CountingTimerSkill> kCountingTimerSkill;

// The empty entry under Skills is needed: an enemy whose skills do not match its statistics in
// number does not have them set up.
constexpr std::string_view kTimed = R"(
Steady:
  extends: Skitter
  Enemy: {poolingKey: Steady, skills: [timer], enemyStats: {Skills: [{}]}}
  children:
    timer: {CountingTimerSkill: {interval: 0.5}}
Wavering:
  extends: Skitter
  Enemy: {poolingKey: Wavering, skills: [timer], enemyStats: {Skills: [{}]}}
  children:
    timer: {CountingTimerSkill: {randomInterval: true, minInterval: 0.4, maxInterval: 0.9}}
Piercer:
  extends: Spitter
  Enemy: {poolingKey: Piercer}
  children:
    mouth: {EnemyShotSkill: {bulletPrefabs: PiercingShot}}
PiercingShot:
  extends: SpitterShot
  EnemyBullet: {poolingKey: piercing_shot, piecring: true, isRotate: true, rotateSpeed: 90}
)";

class EnemyShotSkillTest : public EnemySkillsFixture {
 protected:
  void SetUp() override { StartRun(std::string(kTimed)); }

  // Takes the last entry of the pool's active list. At least one shot of that key must be out,
  // since back on an empty vector is undefined.
  static EnemyBullet& LastShot(std::string_view key = "spitter_shot") {
    return *dynamic_cast<EnemyBullet*>(Out(key).back());
  }
};

TEST_F(EnemyShotSkillTest, ATimerActsEveryIntervalFromTheSpawnAndADrawnOneKeepsItsDraw) {
  for (const char* kind : {"Steady", "Wavering"}) {
    Enemy& enemy = SpawnEnemy(kind, {3, 3});
    auto& timer = SkillOf<CountingTimerSkill>(enemy);
    const float interval = timer.interval;
    // For Steady both bounds are 0.5, which pins the interval. For Wavering they are the ends of
    // the range it is drawn from.
    EXPECT_GE(interval, timer.randomInterval ? 0.4F : 0.5F) << kind;
    EXPECT_LE(interval, timer.randomInterval ? 0.9F : 0.5F) << kind;
    Run(interval - 0.05);
    EXPECT_EQ(timer.actions, 0) << kind;
    Run(0.1);
    EXPECT_EQ(timer.actions, 1) << kind;
    // With an interval of 0.5 s the checks fall at 0.45, 0.55 and 1.55 s, for none, one and three
    // actions.
    Run(2 * interval);
    EXPECT_EQ(timer.actions, 3) << kind;
    // Compared exactly: an interval drawn anew after an action would differ.
    EXPECT_EQ(timer.interval, interval) << kind;
  }
}

TEST_F(EnemyShotSkillTest, AnEnemyThatIsGoneStopsActingAndItsNextSpawnCountsAfresh) {
  Enemy& enemy = SpawnEnemy("Steady", {3, 3});
  auto& timer = SkillOf<CountingTimerSkill>(enemy);
  Run(0.3);
  enemy.Die();
  Run(1);
  EXPECT_EQ(timer.actions, 0);

  Enemy& again = SpawnEnemy("Steady", {-3, 3});
  ASSERT_EQ(&again, &enemy);  // The pool hands back the same one.
  // Had the 0.3 s of the first life been kept, the timer would have acted after 0.2 s.
  Run(0.4);
  EXPECT_EQ(timer.actions, 0);
  Run(0.2);
  EXPECT_EQ(timer.actions, 1);
}

TEST_F(EnemyShotSkillTest, AShotWithNoDistanceEndsWhereTheVehicleStoodAndGoesBack) {
  Enemy& spitter = SpawnEnemy("Spitter", {4, 0});
  auto& mouth = SkillOf<EnemyShotSkill>(spitter);
  // With no distance of its own, the shot takes the vehicle's place at the moment of firing as its
  // end, so the vehicle must be placed before ExcuteSkill.
  mouth.maxDistance = 0;
  Vehicle().SetPosition({0, 2});
  mouth.ExcuteSkill();
  EnemyBullet& shot = LastShot();
  const Vec2 from = shot.Position();
  EXPECT_NEAR(shot.Object().Rotation(), Helper::Get2DAngle(Vec2(0, 2) - from), 0.01F);
  Vehicle().SetPosition({0, -3});  // It drives away, out of the shot's way.
  // Distance over speed gives the time of flight, and the checks lie 0.05 s on either side of it.
  const float flight = Distance(from, {0, 2}) / mouth.bulletSpeed;
  Run(flight - 0.05);
  EXPECT_TRUE(shot.IsFlying());
  Run(0.1);
  EXPECT_FALSE(shot.IsFlying());
  EXPECT_FALSE(shot.Object().IsActive());
  EXPECT_NEAR(Distance(shot.Position(), {0, 2}), 0, 1e-3F);
  EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), Vehicle().MaxHp());
}

TEST_F(EnemyShotSkillTest, AShotHurtsTheVehicleOnceAndOnlyAPiercingOneFliesOn) {
  for (const char* kind : {"Spitter", "Piercer"}) {
    // Starts over, so the vehicle has its full hit points and the hit effect's pool is empty for
    // each kind.
    StartRun(std::string(kTimed));
    Enemy& shooter = SpawnEnemy(kind, {3, 0});
    auto& mouth = SkillOf<EnemyShotSkill>(shooter);
    mouth.ExcuteSkill();
    EnemyBullet& shot = LastShot(mouth.bulletPrefabs->poolingKey);
    EXPECT_FLOAT_EQ(shot.bulletDamage, shooter.enemyStats->Skills[0].skillDamage * Manager().GetMultiple());
    Run(0.8);
    EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), Vehicle().MaxHp() - shot.bulletDamage) << kind;
    EXPECT_EQ(Out("enemy_shot_hit").size(), 1U) << kind;
    EXPECT_EQ(shot.IsFlying(), shot.piecring) << kind;
    // Time for a piercing shot to leave the vehicle behind. The hit points must not fall again
    // while it passes through.
    Run(0.5);
    EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), Vehicle().MaxHp() - shot.bulletDamage) << kind;
    if (shot.piecring) {
      EXPECT_LT(shot.Position().x, -1);  // Through the vehicle and on.
    }
  }
}

TEST_F(EnemyShotSkillTest, ShotsLeaveTheMouthOnTheSideTheEnemyFaces) {
  Enemy& left = SpawnEnemy("Spitter", {3, 0});
  Enemy& right = SpawnEnemy("Spitter", {-3, 0});
  // A few frames of walking turn each enemy toward the vehicle, and the muzzle follows that
  // facing.
  RunEnemies(0.05);
  const Vec2 drawn = SkillOf<EnemyShotSkill>(left).Object().LocalPosition();
  EXPECT_NEAR(SkillOf<EnemyShotSkill>(left).Muzzle().x - left.Position().x, drawn.x, 1e-4F);
  // The right-hand facing mirrors the mouth's x offset and leaves its y as drawn.
  EXPECT_NEAR(SkillOf<EnemyShotSkill>(right).Muzzle().x - right.Position().x, -drawn.x, 1e-4F);
  EXPECT_NEAR(SkillOf<EnemyShotSkill>(right).Muzzle().y - right.Position().y, drawn.y, 1e-4F);
}

TEST_F(EnemyShotSkillTest, AShotStoppedAndHandedOutAgainFliesOnlyItsNewFlight) {
  Enemy& spitter = SpawnEnemy("Spitter", {4, 0});
  auto& mouth = SkillOf<EnemyShotSkill>(spitter);
  mouth.ExcuteSkill();
  EnemyBullet& first = LastShot();
  Run(0.2);
  // Ends the shot in mid-flight, with most of its way still to go.
  Helper::CastEnemyBullet(first.Position(), 0.5F, LayerMask::Named({"EnemyBullet"}));
  EXPECT_FALSE(first.Object().IsActive());

  // From above the vehicle the new flight runs along y, so a remainder of the old one along x
  // would show in both distance and angle.
  spitter.SetPosition({0, 4});
  mouth.ExcuteSkill();
  EnemyBullet& second = LastShot();
  ASSERT_EQ(&second, &first);
  const Vec2 muzzle = mouth.Muzzle();
  Run(0.3);
  // From the new place toward the vehicle; the old flight along x has no say.
  EXPECT_NEAR(Distance(second.Position(), muzzle), 0.3F * mouth.bulletSpeed, 0.02F);
  EXPECT_NEAR(Helper::Get2DAngle(second.Position() - muzzle), Helper::Get2DAngle(Vehicle().Position() - muzzle), 0.5F);
}

}  // namespace
}  // namespace orvell
