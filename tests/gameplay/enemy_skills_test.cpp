/*
 * Checks how an enemy sets up and drives its skills, by way of a test skill that counts its
 * set-ups, adds up its update time and notes the run's kill count when its owner dies. One enemy
 * has a statistics entry for its skill and the other has none.
 */
#include <gtest/gtest.h>

#include "engine/content/fields.h"
#include "gameplay/enemies/skills/enemy_attack_skill.h"
#include "tests/gameplay/run_fixture.h"

namespace orvell {
namespace {

/// Notes what its owner hands it and when it is called.
class NotingSkill : public EnemyAttackSkill {
 public:
  void OnInit() override {
    ++inits;
    // Runs inside the death event, so it catches the kill count as it stands at that moment.
    Owner->OnEnemyDie.Add(*this, [this](Enemy&) { killsSeenAtDeath = GameplayManager::Instance->currentKillCount; });
  }
  void OnUpdate(float t) override { updated += t; }
  void ExcuteSkill() override {}

  int inits = 0;
  float updated = 0;
  // -1 tells a death event that never came from one that found no kills.
  int killsSeenAtDeath = -1;
};

const Registered<NotingSkill> kNotingSkill;

constexpr std::string_view kSkilled = R"(
Shooter:
  extends: Skitter
  Enemy:
    poolingKey: Shooter
    skills: [gun]
    enemyStats: {Skills: [{skillDamage: 3, skillBulletSpeed: 7}]}
  children:
    gun: {NotingSkill: {}}
Miscounted:
  extends: Skitter
  Enemy:
    poolingKey: Miscounted
    skills: [gun]
  children:
    gun: {NotingSkill: {}}
)";

class EnemySkillsTest : public RunFixture {
 protected:
  void SetUp() override { StartRun(std::string(kSkilled)); }
};

TEST_F(EnemySkillsTest, ASkillGetsItsDamageAtTheBosssFactorAndRunsEveryFrameAndFirstAtDeath) {
  Enemy& boss = SpawnEnemy("Shooter", {2, 0}, true);
  auto& skill = *boss.Object().GetInChildren<NotingSkill>();
  EXPECT_EQ(skill.inits, 1);
  // The skill's 3 is multiplied by the run's strength and by 10 for a boss, while the bullet speed
  // below stays as written.
  EXPECT_FLOAT_EQ(skill.damage, 3 * Manager().GetMultiple() * 10);
  EXPECT_FLOAT_EQ(skill.bulletSpeed, 7);
  EXPECT_FLOAT_EQ(skill.parentScale, 2.5F);
  RunEnemies(0.5);
  EXPECT_NEAR(skill.updated, 0.5F, 1e-4F);

  boss.Die();
  // What a skill does at its owner's death happens before the kill is counted.
  EXPECT_EQ(skill.killsSeenAtDeath, 0);
  // Zero inside the event and one afterwards fix the order of the two.
  EXPECT_EQ(Manager().currentKillCount, 1);
}

TEST_F(EnemySkillsTest, SkillsThatDoNotMatchTheStatisticsAreLeftAlone) {
  Enemy& enemy = SpawnEnemy("Miscounted", {2, 0});
  EXPECT_EQ(enemy.Object().GetInChildren<NotingSkill>()->inits, 0);
  EXPECT_TRUE(enemy.IsAlive());
}

}  // namespace
}  // namespace orvell
