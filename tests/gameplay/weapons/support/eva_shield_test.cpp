/*
 * Times the EVA shield against its cool-down, then checks its burst, its strikes and its clean-up.
 * The tests grant skills by key as a run would, let game time pass and read the outcome from the
 * vehicle's health, the hit counts of standing targets and the count of event listeners. The gun
 * stays silent throughout, so a hit on a target comes from the shield. How long each test has run
 * decides whether the shield is up or down, so changing one wait moves the checks after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/events.h"
#include "gameplay/weapons/support/eva_shield_active_skill.h"
#include "tests/gameplay/weapons/support/support_fixture.h"

namespace orvell {
namespace {

class EvaShieldTest : public SupportFixture {
 protected:
  static EVAShieldActiveSkill& Shield() { return Held<EVAShieldActiveSkill>(EActiveSkill::EVA_Shield); }

  // The order matters: the weapon reaches level 5 and its partner passive is held before the
  // evolution is granted.
  static void Evolve() {
    Grant("EVA_Shield", 5);
    Grant("Damage_Reviced_Reduction_Increase");
    Grant("EVA_Shield_Evole");
  }

  /// Hit points that a blow of `damage` takes.
  static float Taken(float damage) {
    const float before = Vehicle().CurrentHp();
    Vehicle().TakeDamage(damage, nullptr);
    return before - Vehicle().CurrentHp();
  }
};

TEST_F(EvaShieldTest, TheVehicleTakesNoDamageAndShowsTheShieldForTheDurationOfEachCooldown) {
  Grant("EVA_Shield");  // 1.5 s of every 12.
  const SceneObject& shown = *Shield().shieldIcon;
  for (int volley = 0; volley < 2; ++volley) {
    SCOPED_TRACE(volley);
    Run(1.4);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_EQ(Taken(10), 0);
    Run(0.2);
    EXPECT_FALSE(shown.IsActive());
    EXPECT_GT(Taken(10), 0) << "vulnerable for the rest of the cool-down";
    // 1.4 and 0.2 s have already run, so this completes the 12 s and the second pass starts level
    // with the next volley.
    Run(12 - 1.6);
  }
}

TEST_F(EvaShieldTest, OnlyTheEvolvedShieldBurstsAroundTheVehicleWhenItRunsOut) {
  struct Case {
    bool evolved;
    int near;  ///< Hits on a target within the burst.
  };
  for (const Case test : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(test.evolved);
    // Starting the skills afresh drops the shield of the case before; the gun then has to be
    // silenced again.
    Skills().OnEndGame();
    Skills().GameInit();
    Gun().Stop();
    // With its 0.3 radius this target reaches in to 1.0 from the vehicle, while the far one comes
    // no closer than 1.7.
    TestEnemy& near = TargetAt({1.3F, 0});
    TestEnemy& far = TargetAt({-2, 0});
    if (test.evolved) {
      Evolve();
    } else {
      Grant("EVA_Shield");
    }
    // An evolved weapon is held in a dictionary of its own, so the kind of key decides where to
    // look.
    EVAShieldActiveSkill& shield = test.evolved ? Held<EVAShieldActiveSkill>(EEvoleSkill::EVA_Shield_Evole) : Shield();
    // The two waits bracket the end of the shield: 0.05 s before it nothing may have burst, 0.05 s
    // after it the burst must have landed.
    Run(shield.BaseDuration() - 0.05);
    EXPECT_EQ(near.hits, 0);
    Run(0.1);
    EXPECT_EQ(near.hits, test.near) << "the burst is " << shield.BaseAreaScale() << " across";
    if (test.evolved) {
      EXPECT_FLOAT_EQ(near.lastDamage, shield.BaseDamage());
    }
    EXPECT_EQ(far.hits, 0);
    Destroy(near.Object());
    Destroy(far.Object());
  }
}

TEST_F(EvaShieldTest, WornMirrorsStrikeBackOnceForEachHundredDamageTakenWithNoneCarriedOver) {
  Wear("EVA_Protecter_Common");
  Grant("EVA_Shield");
  EVAShieldActiveSkill& shield = Shield();
  Run(2);  // The shield is down.
  // The centre lies outside the 2.5, but the radius of 0.3 brings its edge in to 2.3.
  TestEnemy& near = TargetAt({0, 2.6F});
  TestEnemy& far = TargetAt({0, 3});  // Beyond the 2.5 of the strike and its own 0.3.
  struct Blow {
    float damage;
    int strikes;  ///< So far.
    float count;  ///< Left after it.
  };
  // 60 is only counted; 50 more makes 110, which strikes once and leaves 0, not 10; 110 at one
  // blow also strikes just once; 99 falls short and stays counted.
  for (const Blow blow : {Blow{60, 0, 60}, Blow{50, 1, 0}, Blow{110, 2, 0}, Blow{99, 2, 99}}) {
    SCOPED_TRACE(blow.damage);
    Vehicle().currentHp = Vehicle().MaxHp();  // 120: every blow is taken whole.
    Vehicle().TakeDamage(blow.damage, nullptr);
    EXPECT_EQ(near.hits, blow.strikes);
    EXPECT_FLOAT_EQ(shield.DamageCount(), blow.count);
  }
  EXPECT_FLOAT_EQ(near.lastDamage, shield.BaseDamage());
  EXPECT_EQ(far.hits, 0);
}

TEST_F(EvaShieldTest, WithoutMirrorsDamageIsNotCounted) {
  Grant("EVA_Shield");
  Run(2);
  Vehicle().TakeDamage(100, nullptr);
  EXPECT_FLOAT_EQ(Shield().DamageCount(), 0);
}

TEST_F(EvaShieldTest, ADisposedShieldEndsItsImmortalityAndGivesTheVehicleAndTheEventBack) {
  Wear("EVA_Protecter_Common");
  // Taken after the item is worn and before the shield is granted, so the one listener more is the
  // shield's.
  const int listeners = Events::ListenerCount();
  Grant("EVA_Shield");
  EXPECT_EQ(Events::ListenerCount(), listeners + 1);
  Run(0.5);
  ASSERT_TRUE(Vehicle().IsImortal());
  EXPECT_EQ(Vehicle().shieldObj.Get(), Shield().shieldIcon.Get());
  Evolve();
  // The evolution replaced it; the evolved shield is up now.
  Skills().evoleSkillDict.at(EEvoleSkill::EVA_Shield_Evole)->Dispose();
  Run(0.1);
  EXPECT_FALSE(Vehicle().IsImortal());
  EXPECT_EQ(Vehicle().shieldObj.Get(), nullptr) << "the next immortality shows the vehicle's own shield";
  EXPECT_EQ(Events::ListenerCount(), listeners);
  EXPECT_GT(Taken(10), 0);
  Run(4);
  EXPECT_FALSE(Vehicle().IsImortal()) << "no timer of the shield's acts after it";
}

}  // namespace
}  // namespace orvell
