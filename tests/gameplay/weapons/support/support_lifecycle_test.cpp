#include <gtest/gtest.h>

#include <string>

#include "engine/scene/events.h"
#include "screens/run/ui_die.h"
#include "tests/gameplay/weapons/support/support_fixture.h"

namespace orvell {
namespace {

class SupportLifecycleTest : public SupportFixture {
 protected:
  /// Targets all around the vehicle, from close to far.
  std::vector<TestEnemy*> Ring() {
    std::vector<TestEnemy*> targets;
    for (int i = 0; i < 12; ++i) {
      const float radius = 0.8F + 0.25F * static_cast<float>(i);
      targets.push_back(&TargetAt(DirectionOf(30.0F * static_cast<float>(i)) * radius));
    }
    return targets;
  }

  static int Hits(const std::vector<TestEnemy*>& targets) {
    int hits = 0;
    for (const TestEnemy* target : targets) hits += target->hits;
    return hits;
  }

  void EndRun() {
    Game().EndGame(false);
    Run(1);
  }
};

TEST_F(SupportLifecycleTest, EachSupportWeaponFightsThroughItsLevelsEvolutionADeathAndARevive) {
  struct Case {
    const char* weapon;
    const char* partner;  ///< Empty for a weapon that does not evolve.
    const char* evolution;
    bool protects;
  };
  const Case cases[] = {
      {"Saw_Blade_Support", "Move_Speed_Increase", "Saw_Blade_Support_Evole", false},
      {"Drone_Type_A_Support", "Effect_Area_Increase", "Drone_Support_Evole", false},
      {"Drone_Type_B_Support", "", "", false},
      {"EVA_Shield", "Damage_Reviced_Reduction_Increase", "EVA_Shield_Evole", true},
  };
  Wear("Mini_Saw_Common");  // Only one item is worn; the others' rules have tests of their own.
  EndRun();
  const int objects = Objects();
  const int listeners = Events::ListenerCount();
  const int timers = Timers();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.weapon);
    Game().StartGame(GameType::Campaign);
    Gun().Stop();
    const std::vector<TestEnemy*> targets = Ring();
    for (int level = 1; level <= 5; ++level) {
      Grant(test.weapon);
      Run(2);
    }
    EXPECT_EQ(Skills().GetCurrentLevel(test.weapon), 5);
    if (test.protects) {
      Vehicle().StopImortal();
      Grant(test.weapon);  // A pick past the highest level fires nothing, but the next volley does.
      Run(12);
      EXPECT_TRUE(Vehicle().IsImortal());
      Vehicle().currentHp = Vehicle().MaxHp();
      Vehicle().TakeDamage(50, nullptr);
      EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), Vehicle().MaxHp()) << "the shield protects";
    } else {
      EXPECT_GT(Hits(targets), 0);
    }
    if (*test.evolution != 0) {
      Grant(test.partner);
      Grant(test.evolution);
      EXPECT_EQ(Skills().GetCurrentLevel(test.evolution), 1);
      EXPECT_EQ(Skills().GetCurrentLevel(test.weapon), 0) << "replaced by its evolution";
      const int hits = Hits(targets);
      Run(6);
      EXPECT_GT(Hits(targets), hits) << "the evolution hits too";
    }
    // Destroyed, then revived for free: the weapons stop, then fire again.
    Vehicle().StopImortal();
    Vehicle().revivalCount = 1;
    Vehicle().TakeDamage(1e6F, nullptr);
    ASSERT_FALSE(Vehicle().IsAlive());
    Run(1.3);
    Screens().uIDie->OnClicked();
    Run(0.5);
    ASSERT_TRUE(Vehicle().IsAlive());
    const int hits = Hits(targets);
    Run(6);
    if (!test.protects) {
      EXPECT_GT(Hits(targets), hits) << "it fights again after the revive";
    }
    for (TestEnemy* target : targets) Destroy(target->Object());
    EndRun();
    // Nothing of the weapon's is left behind; the services' own timers may have run out meanwhile.
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(Events::ListenerCount(), listeners);
    EXPECT_LE(Timers(), timers);
  }
}

}  // namespace
}  // namespace orvell
