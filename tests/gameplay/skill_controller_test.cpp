/*
 * Tests the inventory of weapons, passives and evolutions that a run holds: its limits, the order
 * of its slots, its levels and the firing of its weapons. Tests pick skills by key through Grant,
 * then compare the controller's lists and dictionaries with the weapon objects in the scene and
 * with the vehicle's stats. These must agree, since a refused or replaced skill has to be absent
 * from each of them. Whether weapons fire is read from the vehicle's target, which ForgetAim
 * resets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/constant.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {
namespace {

using testing::ElementsAre;

class SkillControllerTest : public SkillsFixture {
 protected:
  void SetUp() override { StartRun(); }

  // Counts scene objects, not dictionary entries, so a weapon that was dropped from the inventory
  // but never destroyed still shows. Tests that remove a weapon run some frames before counting.
  static int WeaponObjects() {
    return static_cast<int>(Skills().activeParent->Children().size() + Skills().evoleParent->Children().size());
  }
};

TEST_F(SkillControllerTest, ARunStartsWithTheVehiclesOwnWeaponFiring) {
  // SetUp has already begun a run and its first volley is past, so the run is ended and begun
  // again with the aim forgotten in between.
  Skills().OnEndGame();
  ForgetAim();
  Skills().GameInit();
  EXPECT_THAT(Skills().activeSkillList, ElementsAre("Machine_Gun"));
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun"), 1);
  EXPECT_EQ(Weapon(EActiveSkill::Machine_Gun).CurrentLevel(), 1);
  EXPECT_TRUE(Aimed()) << "the first volley comes at once";
}

TEST_F(SkillControllerTest, ASeventhWeaponIsRefusedYetNotifiesAndRedrawsTheBar) {
  // With the machine gun held from the start, these five fill all six places.
  for (const char* key : {"Rocket_Gun", "Short_Gun", "Cannon_Gun", "Molotov_Support", "Lightning_Support"}) {
    Grant(key);
  }
  ASSERT_EQ(Skills().activeSkillDict.size(), 6U);
  struct Listener : Tracked {
  } listener;
  int added = 0;
  Skills().OnAddActive.Add(listener, [&added](EActiveSkill) { ++added; });
  // Counting starts here, so the five picks above are left out. The reference stays valid because
  // the fixture keeps its counts in a deque.
  const int& changes = Count(Constant::ON_SKILL_CHANGE);
  Grant("Gravity_Tower_Support");
  EXPECT_EQ(Skills().activeSkillDict.size(), 6U);
  EXPECT_EQ(WeaponObjects(), 6);
  EXPECT_EQ(Skills().GetCurrentLevel("Gravity_Tower_Support"), 0);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(SkillControllerTest, ASeventhPassiveIsRefusedAndGivesNothing) {
  for (const char* key : {"Cooldown_Increase", "Bullet_Speed_Increase", "Max_Hp_Increase", "Exp_Increase",
                          "Luck_Increase", "Crit_Incease"}) {
    Grant(key);
  }
  // Read with six passives held, so that any bonus leaking from the refused seventh would show as
  // a difference.
  const float attack = Player::Instance->AttackDamage();
  Grant("Bullet_Damage_Increase");
  EXPECT_EQ(Skills().passiveSkillList.size(), 6U);
  EXPECT_FALSE(Skills().dicStringCurrentSkill.contains("Bullet_Damage_Increase"));
  EXPECT_FALSE(Stats().supportSkillUpgradeDict.contains(EPassiveSkill::Bullet_Damage_Increase));
  EXPECT_FLOAT_EQ(Player::Instance->AttackDamage(), attack);
  // The limit is on new passives: this one is already in the list, so its second pick raises it to
  // level 2.
  Grant("Luck_Increase");
  EXPECT_EQ(Skills().GetCurrentLevel("Luck_Increase"), 2) << "a held passive still levels";
}

TEST_F(SkillControllerTest, AnEvolutionOfAWeaponAndAPassiveTakesTheWeaponsPlaceAndKeepsThePassive) {
  Grant("Rocket_Gun");
  // The gun starts at level 1, so four picks bring it to 5.
  Grant("Machine_Gun", 4);
  Grant("Bullet_Speed_Increase");
  Grant("Machine_Gun_Evole");
  // The evolution takes over index 0, where the machine gun stood, and is not appended after the
  // rocket gun.
  EXPECT_THAT(Skills().activeSkillList, ElementsAre("Machine_Gun_Evole", "Rocket_Gun"));
  EXPECT_FALSE(Skills().activeSkillDict.contains(EActiveSkill::Machine_Gun));
  EXPECT_FALSE(Skills().dicStringCurrentSkill.contains("Machine_Gun"));
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun_Evole"), 1);
  EXPECT_EQ(Skills().GetCurrentLevel("Bullet_Speed_Increase"), 1);
  EXPECT_TRUE(Skills().IsEvoled("Machine_Gun"));
  EXPECT_TRUE(Skills().IsEvoled("Bullet_Speed_Increase"));
  Run(0.1);
  EXPECT_EQ(WeaponObjects(), 2) << "the machine gun is destroyed";

  // The evolution is already held, and a second pick must neither raise its level nor add another
  // entry.
  Grant("Machine_Gun_Evole");
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun_Evole"), 1) << "an evolved weapon is never levelled";
  EXPECT_EQ(Skills().evoleSkillDict.size(), 1U);
}

TEST_F(SkillControllerTest, AnEvolutionOfTwoWeaponsTakesTheFirstPlaceAndFreesTheSecond) {
  // The shipped evolution pairs a drone with a passive, so the skills' text is edited to pair two
  // drones. Content is cached under the name given here; an edit passed under a name already read
  // would not be applied.
  StartRun("two-weapon drones", [](std::string& skills) {
    const std::string condition = "keyCondition1: Drone_Type_A_Support, valueCondition1: 5, keyCondition2: ";
    // Searches for the text before the value and replaces only the word after it, as
    // Effect_Area_Increase occurs elsewhere too.
    skills.replace(skills.find(condition) + condition.size(), std::string("Effect_Area_Increase").size(),
                   "Drone_Type_B_Support");
    // The partner lists must tell the same story as the condition, so the first drone moves from
    // the passive's list to one for the second drone.
    const std::string partners = "Effect_Area_Increase: [Rocket_Gun, Drone_Type_A_Support]";
    skills.replace(skills.find(partners), partners.size(),
                   "Effect_Area_Increase: [Rocket_Gun]\n  Drone_Type_B_Support: [Drone_Type_A_Support]");
  });
  Grant("Drone_Type_A_Support", 5);
  Grant("Rocket_Gun");
  Grant("Drone_Type_B_Support");
  ASSERT_THAT(Skills().activeSkillList,
              ElementsAre("Machine_Gun", "Drone_Type_A_Support", "Rocket_Gun", "Drone_Type_B_Support"));
  // The drones stand at indices 1 and 3. The evolution goes to 1 and the entry at 3 disappears,
  // while the rocket gun keeps index 2.
  Grant("Drone_Support_Evole");
  EXPECT_THAT(Skills().activeSkillList, ElementsAre("Machine_Gun", "Drone_Support_Evole", "Rocket_Gun"));
  // The machine gun and the rocket gun; evolutions are kept in evoleSkillDict.
  EXPECT_EQ(Skills().activeSkillDict.size(), 2U);
}

TEST_F(SkillControllerTest, AnEvolutionWhoseWeaponIsNotHeldIsRefused) {
  // Gives a passive but not Lightning_Support, so the evolution has no weapon to replace.
  Grant("Exp_Increase");
  Grant("Lightning_Support_Evole");
  EXPECT_TRUE(Skills().evoleSkillDict.empty());
  EXPECT_FALSE(Skills().dicStringCurrentSkill.contains("Lightning_Support_Evole"));
  EXPECT_THAT(Skills().activeSkillList, ElementsAre("Machine_Gun"));
  EXPECT_EQ(WeaponObjects(), 1);
}

TEST_F(SkillControllerTest, AKeyThatNamesNoSkillChangesNothingButRedrawsTheBar) {
  const int& changes = Count(Constant::ON_SKILL_CHANGE);
  // A copy, since a reference would compare the dictionary with itself.
  const auto before = Skills().dicStringCurrentSkill;
  Grant("Coin_Chest");
  EXPECT_EQ(Skills().dicStringCurrentSkill, before);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Skills().GetMaxLevel("Coin_Chest"), 0);
  EXPECT_EQ(Skills().GetMaxLevel("Revival"), 1);
  EXPECT_EQ(Skills().GetMaxLevel("Machine_Gun_Evole"), 1);
}

TEST_F(SkillControllerTest, APassivePickRecomputesEveryWeaponButTheSecondsRefreshSkipsEvolvedOnes) {
  Grant("Machine_Gun", 4);
  Grant("Bullet_Speed_Increase");
  Grant("Machine_Gun_Evole");
  Grant("Rocket_Gun");
  // Evolved weapons live in their own dictionary, so Weapon() would not find this one.
  ActiveSkill& evolved = *Skills().evoleSkillDict.at(EEvoleSkill::Machine_Gun_Evole);
  ActiveSkill& rocket = Weapon(EActiveSkill::Rocket_Gun);
  const float evolvedSpeed = evolved.BaseBulletSpeed();
  const float rocketSpeed = rocket.BaseBulletSpeed();
  Grant("Bullet_Speed_Increase");
  EXPECT_GT(evolved.BaseBulletSpeed(), evolvedSpeed);
  EXPECT_GT(rocket.BaseBulletSpeed(), rocketSpeed);

  const float evolvedDamage = evolved.BaseDamage();
  const float rocketDamage = rocket.BaseDamage();
  // Changes the attack stat directly, without a pick, so that CheckDamage alone can bring it to
  // the weapons. Adding 100 percent doubles the rocket gun's damage, and the evolved gun keeps its
  // old figure.
  Stats().AttackAttribute.AddValuePercentLocal(100);
  Skills().CheckDamage();
  EXPECT_FLOAT_EQ(rocket.BaseDamage(), rocketDamage * 2);
  EXPECT_FLOAT_EQ(evolved.BaseDamage(), evolvedDamage);
}

TEST_F(SkillControllerTest, WeaponsFallSilentWhenTheVehicleIsDestroyedAndFireAtOnceOnARevive) {
  Grant("Rocket_Gun");
  Run(0.1);
  Skills().StopAction();
  ForgetAim();
  // Spans several 1.2 s cool-downs, and leaves bullets already in flight time to return to the
  // pool.
  Run(5);
  EXPECT_FALSE(Aimed());
  EXPECT_EQ(Out("machine_gun_bullet"), 0U);
  Skills().ReturnAction();
  EXPECT_TRUE(Aimed());
  // Each gun's first shot is due at 0.1 s and its second at 0.2 s. The rocket gun here extends the
  // machine gun's template, so both draw on the same bullet pool and give two.
  Run(0.15);
  EXPECT_EQ(Out("machine_gun_bullet"), 2U) << "the first shot of each burst";
}

TEST_F(SkillControllerTest, TheRunsEndDestroysEveryWeapon) {
  Grant("Rocket_Gun");
  Grant("Machine_Gun", 4);
  Grant("Bullet_Speed_Increase");
  Grant("Machine_Gun_Evole");
  Skills().OnEndGame();
  // Lets the destroyed objects leave their parents before they are counted.
  Run(0.1);
  EXPECT_EQ(WeaponObjects(), 0);
  ForgetAim();
  // Over two cool-downs, so a timer that outlived its weapon would pick a target again.
  Run(3);
  EXPECT_FALSE(Aimed());
}

TEST_F(SkillControllerTest, TheMountsFollowTheVehicleEachFrameOfAPlayedRun) {
  Player::Instance->SetPosition({3, -2});
  // Sent by hand, so the follow step is tested without running frames that could move the vehicle.
  Events::Emit(Constant::TIMER_UPDATE_EVENT, 0.016F);
  EXPECT_EQ(Weapon(EActiveSkill::Machine_Gun).Position(), Vec2(3, -2));
  SetPlayed(false);
  Player::Instance->SetPosition({5, 5});
  Events::Emit(Constant::TIMER_UPDATE_EVENT, 0.016F);
  // The vehicle has moved on to (5, 5), but while the run is paused the mounts stay where the last
  // played update left them.
  EXPECT_EQ(Skills().Position(), Vec2(3, -2));
}

TEST_F(SkillControllerTest, TheRevivalForgottenOnceSpentLeavesTheHeldSkills) {
  Grant("Revival");
  ASSERT_THAT(Skills().passiveSkillList, ElementsAre("Revival"));
  // The call goes to the stats, yet the controller must drop the key from both its list and its
  // level dictionary.
  Stats().ClearRivival();
  EXPECT_TRUE(Skills().passiveSkillList.empty());
  EXPECT_FALSE(Skills().dicStringCurrentSkill.contains("Revival"));
}

}  // namespace
}  // namespace orvell
