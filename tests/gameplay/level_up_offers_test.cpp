/*
 * Checks which skills the player is offered on level-up cards, in rerolls, in chests and in the
 * scripted list. Each test starts a fresh run, which already holds the machine gun at level 1,
 * then grants skills to reach a certain build and asks for offers. The weighted table is the
 * common ground: it leaves out what cannot grow or has no free slot, and the scripted list is
 * topped up from it. Part of the drawing is random, so exact lists are expected only where the
 * build leaves a single outcome; elsewhere the tests repeat the draw or check membership.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/sprite.h"
#include "foundation/constant.h"
#include "foundation/records/data_skill.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LevelUpOffersTest : public SkillsFixture {
 protected:
  void SetUp() override { StartRun(); }

  // Returned by value, so a table taken before a Grant does not show that grant and must be
  // fetched again.
  static OrderedMap<std::string, int> Table() { return Skills().GetAviableSkillRateDic(); }
  static int Priority(EPassiveSkill passive) { return Skills().dataSkill->PassiveSkillData.at(passive).Priority; }

  // Keeps the table's own order, which matters where a test checks what comes first.
  static std::vector<std::string> Keys(const OrderedMap<std::string, int>& table) {
    std::vector<std::string> keys;
    for (const auto& [key, weight] : table) keys.push_back(key);
    return keys;
  }
};

TEST_F(LevelUpOffersTest, TheTableWeighsEachSkillByItsPriorityAndOffersOnlyWeaponsThatExist) {
  const OrderedMap<std::string, int> table = Table();
  EXPECT_EQ(table.at("Machine_Gun"), Skills().dataSkill->ActiveSkillConfigData.at(EActiveSkill::Machine_Gun).Priority);
  // A written-out number, unlike the comparison above, also notices when the loaded data itself
  // changes.
  EXPECT_EQ(table.at("Rocket_Gun"), 8);
  EXPECT_FALSE(table.contains("Zeus_Spear")) << "a weapon with no template";
  EXPECT_FALSE(table.contains("Flame_Burst_Gun")) << "not free to drop";
  // No passive is held yet at the start of a run, so the table must list them all.
  for (const EPassiveSkill passive : EnumValues<EPassiveSkill>()) {
    EXPECT_EQ(table.at(std::string(EnumName(passive))), Priority(passive)) << EnumName(passive);
  }
}

TEST_F(LevelUpOffersTest, AReadyEvolutionComesFirstAndWeighsFiveHundred) {
  // The count is added to the level already held: the machine gun goes from 1 to 1 + 4 = 5.
  Grant("Machine_Gun", 4);
  EXPECT_FALSE(Table().contains("Machine_Gun")) << "at its highest level";
  // A weapon at its highest level is not enough; the evolution also waits for the partner passive,
  // of which one level will do.
  EXPECT_FALSE(Table().contains("Machine_Gun_Evole"));
  Grant("Bullet_Speed_Increase");
  const OrderedMap<std::string, int> table = Table();
  EXPECT_EQ(Keys(table).front(), "Machine_Gun_Evole");
  EXPECT_EQ(table.at("Machine_Gun_Evole"), 500);
  // Filled in by HaveEvoleSkill when it returns true; after the evolution is taken, only the
  // return value is checked.
  EEvoleSkill ready{};
  EXPECT_TRUE(Skills().HaveEvoleSkill(ready));
  EXPECT_EQ(ready, EEvoleSkill::Machine_Gun_Evole);

  Grant("Machine_Gun_Evole");
  EXPECT_FALSE(Table().contains("Machine_Gun_Evole"));
  EXPECT_FALSE(Table().contains("Machine_Gun")) << "consumed weapons are never offered again";
  EXPECT_FALSE(Skills().HaveEvoleSkill(ready));
}

TEST_F(LevelUpOffersTest, NothingIsOfferedOnceEverySlotIsFullAndEverySkillAtItsMaximum) {
  HoldEverythingAtItsMaximum();
  EXPECT_THAT(Keys(Table()), IsEmpty()) << "the cards fall back to a big coin and a heal";
  EXPECT_THAT(Skills().GetListSkillReRoll(), IsEmpty());
  // A chest still gives as many results as asked for, with a coin in each place that no skill can
  // fill.
  EXPECT_THAT(Skills().GetChestSkill(2), ElementsAre(UpgradeResult{"Coin_Chest", 1}, UpgradeResult{"Coin_Chest", 1}));
}

TEST_F(LevelUpOffersTest, SixWeaponsHeldStopNewWeaponsButNotTheirUpgrades) {
  // These five and the machine gun from the start of the run make six. Each new one is at level 1,
  // so it can still be upgraded.
  for (const char* weapon : {"Lightning_Support", "Rocket_Gun", "Short_Gun", "Gravity_Tower_Support", "Cannon_Gun"}) {
    Grant(weapon);
  }
  const std::vector<std::string> keys = Keys(Table());
  EXPECT_THAT(keys, Contains("Rocket_Gun"));
  EXPECT_THAT(keys, Not(Contains("Molotov_Support")));
  EXPECT_THAT(Skills().GetListSkillReRoll(), Not(Contains("Molotov_Support")));
}

TEST_F(LevelUpOffersTest, TheRevivalIsNotOfferedAgainOnceTakenEvenAfterItIsSpent) {
  Grant("Revival");
  EXPECT_FALSE(Table().contains("Revival")) << "at its maximum of 1";
  Stats().ClearRivival();
  EXPECT_FALSE(Table().contains("Revival"));
  // Preferring the revival makes it a likely pick if a reroll ever let it in, and the repeats
  // below cover the random draw.
  Skills().skillVip = EskillFlags{8};  // Revival's bit
  for (int i = 0; i < 20; ++i) EXPECT_THAT(Skills().GetListSkillReRoll(), Not(Contains("Revival")));
}

TEST_F(LevelUpOffersTest, ARerollBringsAnUpgradeAPartnerAndAPreferredSkillInThatOrder) {
  // Two preferred bits leave two possible skills for the third place, so that place is checked
  // against both.
  Skills().skillVip = *ParseSkillFlag("Cooldown_Increase") | *ParseSkillFlag("Luck_Increase");
  for (int i = 0; i < 10; ++i) {
    const std::vector<std::string> list = Skills().GetListSkillReRoll();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0], "Machine_Gun") << "the only upgrade";
    EXPECT_EQ(list[1], "Bullet_Speed_Increase") << "the machine gun's partner";
    EXPECT_THAT(list[2], testing::AnyOf("Cooldown_Increase", "Luck_Increase"));
  }
}

TEST_F(LevelUpOffersTest, PreferringTheMachineGunPrefersTheCriticalHitsThatShareItsBit) {
  // From level 1 to 5, so the upgrade place falls away and the partner moves up to the front of
  // the list.
  Grant("Machine_Gun", 4);  // Nothing to upgrade.
  Skills().skillVip = *ParseSkillFlag("Machine_Gun");
  for (int i = 0; i < 10; ++i) {
    const std::vector<std::string> list = Skills().GetListSkillReRoll();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0], "Bullet_Speed_Increase");
    // The preferred weapon itself can no longer be offered, so its bit brings in the other skill
    // that carries it. The third place is left to the draw and not checked.
    EXPECT_EQ(list[1], "Crit_Incease");
  }
}

TEST_F(LevelUpOffersTest, ARerollWithFourReadyEvolutionsListsTheFirstThree) {
  Grant("Machine_Gun", 4);
  // These start from nothing and need five grants to reach level 5, where the machine gun needs
  // four.
  for (const char* weapon : {"Lightning_Support", "Rocket_Gun", "Short_Gun"}) Grant(weapon, 5);
  for (const char* passive :
       {"Bullet_Speed_Increase", "Exp_Increase", "Effect_Area_Increase", "Projectile_Number_Increase"}) {
    Grant(passive);
  }
  // The order is not that of the grants, in which the machine gun came first; the short gun's
  // evolution is fourth and drops out.
  EXPECT_THAT(Skills().GetListSkillReRoll(),
              ElementsAre("Lightning_Support_Evole", "Machine_Gun_Evole", "Rocket_Gun_Evole"));
}

TEST_F(LevelUpOffersTest, ARerollFillsWithEveryNewSkillLeftWhenThereAreTooFewToDraw) {
  // Five passives held at their maximum leave one slot, and the only new weapons are those with templates.
  for (const char* weapon : {"Lightning_Support", "Rocket_Gun", "Short_Gun", "Gravity_Tower_Support"}) Grant(weapon, 5);
  // The fifth weapon at its maximum: nothing held can be upgraded, and one weapon slot stays free.
  Grant("Machine_Gun", 4);
  for (const char* passive :
       {"Bullet_Damage_Increase", "Max_Hp_Increase", "Coin_Value_Increase", "Luck_Increase", "Move_Speed_Increase"}) {
    Grant(passive, 5);
  }
  // Without preferences no place is reserved for a preferred skill, so the cards must come from
  // new skills.
  Skills().skillVip = {};
  const std::vector<std::string> list = Skills().GetListSkillReRoll();
  ASSERT_EQ(list.size(), 3U);
  for (const std::string& key : list) {
    EXPECT_THAT(Skills().passiveSkillList, Not(Contains(key)));
    EXPECT_THAT(Skills().activeSkillList, Not(Contains(key)));
  }
  // A set drops repeated keys, so a size of 3 proves that the three cards differ.
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 3U) << "each key once";
}

TEST_F(LevelUpOffersTest, AGoldenChestRaisesTheOneWeaponToItsMaximumAndThenGivesACoin) {
  EXPECT_THAT(Skills().GetChestSkill(0), IsEmpty());
  // A chest raises what is already held. The machine gun takes four results to go from 1 to 5, has
  // no partner to evolve with, and so leaves a coin for the fifth.
  EXPECT_THAT(Skills().GetChestSkill(5), ElementsAre(UpgradeResult{"Machine_Gun", 2}, UpgradeResult{"Machine_Gun", 3},
                                                     UpgradeResult{"Machine_Gun", 4}, UpgradeResult{"Machine_Gun", 5},
                                                     UpgradeResult{"Coin_Chest", 1}));
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun"), 1) << "the chest works on a copy";
}

TEST_F(LevelUpOffersTest, AChestOffersTheEvolutionThatItsEarlierResultCompleted) {
  // 1 + 3 = 4, one level short of the maximum, so that the chest's own first result completes the
  // weapon.
  Grant("Machine_Gun", 3);
  Grant("Projectile_Number_Increase", 2);  // At its maximum, and no partner of the machine gun.
  Grant("Bullet_Speed_Increase", 5);
  // The first result lifts the weapon to 5, which makes the evolution ready for the second. Both
  // passives are already full, so the third is a coin.
  EXPECT_THAT(Skills().GetChestSkill(3),
              ElementsAre(UpgradeResult{"Machine_Gun", 5}, UpgradeResult{"Machine_Gun_Evole", 1},
                          UpgradeResult{"Coin_Chest", 1}));
}

TEST_F(LevelUpOffersTest, TheScriptedListAddsPartnersAndDropsWhatCannotGrow) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    // Grants to make before the list is asked for; it runs after StartRun so that they land in the
    // new run.
    std::function<void()> held;
    std::vector<std::string> expected;  ///< Empty when the list is drawn in part.
  };
  const Case cases[] = {
      {"a partner joins its weapon",
       {"Machine_Gun", "Cooldown_Increase"},
       [] {},
       {"Machine_Gun", "Cooldown_Increase", "Bullet_Speed_Increase"}},
      {"a held partner is not added twice",
       {"Machine_Gun", "Cooldown_Increase", "Luck_Increase"},
       [] { Grant("Bullet_Speed_Increase"); },
       {"Machine_Gun", "Cooldown_Increase", "Luck_Increase"}},
      {"weapons without a template are left out",
       {"Zeus_Spear", "Machine_Gun", "Cooldown_Increase"},
       [] {},
       {"Machine_Gun", "Cooldown_Increase", "Bullet_Speed_Increase"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case needs its own run, or the partner granted in one would still be held in the next.
    StartRun();
    test.held();
    Skills().skillTut = test.script;
    EXPECT_EQ(Skills().GetTutSkillNew(1), test.expected);
  }
}

TEST_F(LevelUpOffersTest, TheScriptedListDropsAMaximumAndAnEvolvedPairAndTopsUpFromTheTable) {
  Skills().skillTut = {"Machine_Gun", "Revival", "Max_Hp_Increase"};
  Grant("Revival");  // Its maximum is 1.
  std::vector<std::string> list = Skills().GetTutSkillNew(1);
  ASSERT_EQ(list.size(), 3U);
  EXPECT_THAT(list, Not(Contains("Revival")));
  EXPECT_EQ(list[0], "Machine_Gun");
  EXPECT_EQ(list[1], "Max_Hp_Increase");
  // The dropped revival leaves two entries, and the machine gun's partner joins after them to make
  // three.
  EXPECT_EQ(list[2], "Bullet_Speed_Increase");

  Grant("Machine_Gun", 4);
  Grant("Bullet_Speed_Increase");
  Grant("Machine_Gun_Evole");
  // The evolution has used up the first two entries, so only the third of this script can still be
  // offered.
  Skills().skillTut = {"Machine_Gun", "Bullet_Speed_Increase", "Max_Hp_Increase"};
  list = Skills().GetTutSkillNew(1);
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[0], "Max_Hp_Increase");
  EXPECT_THAT(list, Not(Contains("Machine_Gun")));
  EXPECT_THAT(list, Not(Contains("Bullet_Speed_Increase")));
  // The two places filled from the table are drawn by chance, so they are checked for membership
  // and not by name.
  EXPECT_TRUE(Table().contains(list[1]) && Table().contains(list[2]));
}

TEST_F(LevelUpOffersTest, TheScriptedListCutsALongOneToThreeAndFallsBackToARerollWhenEmpty) {
  Skills().skillTut = {"Cooldown_Increase", "Luck_Increase", "Exp_Increase", "Crit_Incease", "Max_Hp_Increase"};
  for (int i = 0; i < 10; ++i) {
    const std::vector<std::string> list = Skills().GetTutSkillNew(1);
    ASSERT_EQ(list.size(), 3U);
    // Which three of the five remain is not fixed, but the cut must not bring in a key from
    // outside the script.
    for (const std::string& key : list) EXPECT_THAT(Skills().skillTut, Contains(key));
  }
  Grant("Revival");
  // The one scripted skill is already at its maximum, so nothing of the script is left.
  Skills().skillTut = {"Revival"};
  EXPECT_EQ(Skills().GetTutSkillNew(1).size(), 3U);
  // This is a second draw, separate from the one above; the first place is the same each time
  // because the machine gun is the only skill held that can be upgraded.
  EXPECT_EQ(Skills().GetTutSkillNew(1)[0], "Machine_Gun") << "the reroll's upgrade first";
}

TEST_F(LevelUpOffersTest, CardsFindTheirIconsAndTheNextLevelsUpgradeLines) {
  EXPECT_NE(Skills().GetSkillSprite("Machine_Gun"), nullptr);
  EXPECT_NE(Skills().GetSkillSprite("Revival"), nullptr);
  EXPECT_NE(Skills().GetSkillSprite("Drone_Support_Evole"), nullptr);
  // The coin is a chest result and not a skill, so the lookup gives null and callers must expect
  // that.
  EXPECT_EQ(Skills().GetSkillSprite("Coin_Chest"), nullptr);
  // With no level given, the lines are those of the level after the one held, here level 2.
  EXPECT_THAT(Skills().GetLevelUpEffect("Machine_Gun"), ElementsAre("Add_Projectile"));
  // A level passed in takes the place of the one worked out from what is held.
  EXPECT_THAT(Skills().GetLevelUpEffect("Machine_Gun", 5), ElementsAre("Increase_Damage", "Add_Projectile"));
  Grant("Machine_Gun", 2);
  // Now at 1 + 2 = 3, so these are the lines of level 4.
  EXPECT_THAT(Skills().GetLevelUpEffect("Machine_Gun"), ElementsAre("Add_Projectile", "Reduce_Cooldown"));
  EXPECT_THAT(Skills().GetLevelUpEffect("Revival"), IsEmpty());
}

}  // namespace
}  // namespace orvell
