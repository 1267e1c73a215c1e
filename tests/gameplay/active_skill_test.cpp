/*
 * Checks how a weapon's numbers are built from its configuration, upgrade texts, the vehicle's
 * attributes and worn chips, and how a projectile receives them. The run starts with the Machine
 * Gun at level 1. A weapon keeps its computed numbers, so after changing an attribute, an upgrade
 * or a chip, a test calls OnAddUpgrade, CheckEquipment or CheckDamge before it reads the result.
 */
#include <gtest/gtest.h>

#include "foundation/records/data_skill.h"
#include "gameplay/weapons/player_bullet.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {
namespace {

const Registered<TestEnemy> kTestEnemy;

class ActiveSkillTest : public SkillsFixture {
 protected:
  void SetUp() override { StartRun(); }

  static float Attack() { return Player::Instance->AttackDamage(); }

  // Builds an item from the base record and adds it to the owned equipment before putting it on;
  // both calls share the one object.
  static void Equip(const std::string& baseId) {
    EquipmentController& equipment = *EquipmentController::Instance;
    auto item = std::make_shared<Equipment>(equipment.dataBaseEquipment->dataEquipment.at(baseId));
    equipment.AddEquipment(item);
    equipment.Equip(item);
  }
};

TEST_F(ActiveSkillTest, EachLevelAddsItsUpgradeTextToTheMachineGun) {
  // The shipped gun: 4 bullets, 1.2 s, 60 % of the attack; its levels add +1 bullet; +60 %; +1 bullet and -0.1 s;
  // +80 % and +2 bullets.
  struct Level {
    int bullets;
    float cooldown;
    float damagePercent;
  };
  // Each row is the running total, not the step. Level 4, for example, has 5 + 1 = 6 bullets and
  // 1.2 - 0.1 = 1.1 s, and keeps the 120 % of level 3.
  const Level levels[] = {{4, 1.2F, 60}, {5, 1.2F, 60}, {5, 1.2F, 120}, {6, 1.1F, 120}, {8, 1.1F, 200}};
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);
  for (int level = 1; level <= 5; ++level) {
    if (level > 1) Grant("Machine_Gun");
    SCOPED_TRACE(level);
    const Level& expected = levels[level - 1];
    EXPECT_EQ(gun.CurrentLevel(), level);
    EXPECT_EQ(gun.BaseBulletNumb(), expected.bullets);
    EXPECT_FLOAT_EQ(gun.BaseCoolDown(), expected.cooldown);
    EXPECT_FLOAT_EQ(gun.BaseDamage(), Attack() * expected.damagePercent / 100);
    EXPECT_FLOAT_EQ(gun.BaseBulletSpeed(), 14);
  }
  Grant("Machine_Gun");
  EXPECT_EQ(gun.CurrentLevel(), 5) << "a weapon's own level stops at 5";
  EXPECT_EQ(gun.BaseBulletNumb(), 8);
  EXPECT_EQ(Skills().GetCurrentLevel("Machine_Gun"), 6) << "the record counts every pick";
}

TEST_F(ActiveSkillTest, AttributesScaleTheWeaponAfterItsUpgradeTexts) {
  Grant("Machine_Gun", 3);  // Level 4: 1.2 - 0.1 s.
  Stats().Cooldown_Increase.AddValue(10);
  Stats().Bullet_Speed_Increase.AddValue(50);
  Stats().Effect_Area_Increase.AddValue(25);
  Stats().Projectile_Number_Add.AddValue(2);
  Stats().Push_Back_Force_Increase.AddValue(100);
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);
  // Brings the attributes into the weapon's numbers. The cooldown becomes 1.1 * 0.9 = 0.99 s;
  // taking the percent first would give 1.2 * 0.9 - 0.1 = 0.98 s. The speed becomes 14 * 1.5 = 21.
  gun.OnAddUpgrade();
  EXPECT_FLOAT_EQ(gun.BaseCoolDown(), 1.1F * 0.9F) << "seconds off first, then the percent";
  EXPECT_FLOAT_EQ(gun.BaseBulletSpeed(), 21);
  EXPECT_FLOAT_EQ(gun.BaseAreaScale(), 1.25F);
  EXPECT_EQ(gun.BaseBulletNumb(), 6 + 2);
  EXPECT_EQ(gun.BaseHitEffect(), 0 + 2) << "the projectile bonus adds effects too";
  EXPECT_FLOAT_EQ(gun.PushBackForce(), 1);
  EXPECT_FLOAT_EQ(gun.BaseHitPerSec(), 0);
}

TEST_F(ActiveSkillTest, AWholeCountTakesAnUpgradeValueTruncated) {
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);
  // The count gains 1 from this text, 4 + 1 = 5, while the cooldown keeps its fraction: 1.2 - 0.5
  // = 0.7 s. The unknown key changes neither number.
  gun.AddUpgrade("Add_Projectile", "1,9");
  gun.AddUpgrade("Reduce_Cooldown", "0.5");
  gun.AddUpgrade("No_Such_Key", "3");
  gun.OnAddUpgrade();
  EXPECT_EQ(gun.BaseBulletNumb(), 5);
  EXPECT_FLOAT_EQ(gun.BaseCoolDown(), 0.7F);
}

TEST_F(ActiveSkillTest, ChipsActOnEveryWeaponAndALinkedKindIsSummed) {
  Equip("Watcher_Chip_Common");  // +0.1 area
  Skills().AddSkillByString("Rocket_Gun");
  ActiveSkill& rocket = Weapon(EActiveSkill::Rocket_Gun);
  Stats().Effect_Area_Increase.AddValue(50);
  // Gives 2 * 1.5 + 0.1 = 3.1; adding the chip before the percent would give 2.1 * 1.5 = 3.15.
  rocket.OnAddUpgrade();
  EXPECT_FLOAT_EQ(rocket.BaseAreaScale(), 2 * 1.5F + 0.1F) << "the chip adds after the percent";

  EquipmentController::Instance->UnEquip();
  Equip("Core_Chip_Common");  // +1 projectile
  // The numbers are rebuilt from the base and not added to the last result, so the area falls from
  // 3.1 back to 3 with the first chip gone.
  rocket.OnAddUpgrade();
  EXPECT_EQ(rocket.BaseBulletNumb(), 1 + 1);
  EXPECT_FLOAT_EQ(rocket.BaseAreaScale(), 3);

  rocket.HasEquipment = true;
  rocket.linkedEquipment = EBaseEquipment::Core_Chip;
  rocket.CheckEquipment();
  EXPECT_TRUE(rocket.HasLinkedEquipment());
  EXPECT_FLOAT_EQ(rocket.EquipmentEffectValue(), 1);
  // No Mini_Saw is worn, so the sum must return to 0 and not keep the 1 from the Core_Chip.
  rocket.linkedEquipment = EBaseEquipment::Mini_Saw;
  rocket.CheckEquipment();
  EXPECT_FLOAT_EQ(rocket.EquipmentEffectValue(), 0);
}

TEST_F(ActiveSkillTest, AnEvolvedWeaponTakesItsOwnNumbersAndNoUpgradeText) {
  // Four grants on top of the starting level bring the gun to 5, where its own texts have added 4
  // bullets. The evolved weapon must show none of them, just its configured count.
  Grant("Machine_Gun", 4);
  Grant("Bullet_Speed_Increase");
  Grant("Machine_Gun_Evole");
  ActiveSkill& evolved = *Skills().evoleSkillDict.at(EEvoleSkill::Machine_Gun_Evole);
  const ActiveSkillConfig& config = Skills().dataSkill->EvoleSkillConfigData.at(EEvoleSkill::Machine_Gun_Evole);
  EXPECT_EQ(evolved.CurrentLevel(), 1);
  EXPECT_EQ(evolved.BaseBulletNumb(), config.BaseBulletNumb);
  EXPECT_FLOAT_EQ(evolved.BaseDamage(), Attack() * config.BaseDamage / 100);
  EXPECT_FLOAT_EQ(evolved.BaseCoolDown(), config.BaseCooldown * (100 - Player::Instance->CooldownReduction()) / 100);
}

TEST_F(ActiveSkillTest, AProjectileTakesTheWeaponsNumbersAndFliesFartherWithTheArea) {
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);
  gun.Maxdistance = 8;
  Stats().Effect_Area_Increase.AddValue(25);
  gun.OnAddUpgrade();
  auto* bullet = Helper::SpawnBullet<PlayerBullet>(gun.bulletPrefabs, {40, 40});
  gun.InitBullet(*bullet);
  EXPECT_TRUE(bullet->IsInitilize());
  // The reach grows with the area: 8 * 1.25 = 10.
  EXPECT_FLOAT_EQ(bullet->MaxDistance(), 10);
  EXPECT_FLOAT_EQ(bullet->BulletDamage(), gun.BaseDamage());
  EXPECT_FLOAT_EQ(bullet->BulletSpeed(), 14);
  EXPECT_FLOAT_EQ(bullet->Interval(), 0) << "a weapon with no hit rate";
  EXPECT_FLOAT_EQ(bullet->AreaScale(), 1.25F);

  gun.AddUpgrade("Increase_Hit_Per_Sec", "4");
  gun.OnAddUpgrade();
  // The projectile holds the numbers from its last InitBullet, so it needs another to see the new
  // rate. 4 hits a second become 1 / 4 = 0.25 s, while a rate of 0 above gives an interval of 0.
  gun.InitBullet(*bullet);
  EXPECT_FLOAT_EQ(bullet->Interval(), 0.25F) << "seconds between two ticks";
}

TEST_F(ActiveSkillTest, TheDamageRefreshReadsTheVehiclesAttackAnew) {
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);
  const float before = gun.BaseDamage();
  Stats().AttackAttribute.AddValuePercentLocal(50);
  // The stored damage does not follow the attribute by itself; the refresh below picks up the 50
  // %.
  EXPECT_FLOAT_EQ(gun.BaseDamage(), before);
  gun.CheckDamge();
  EXPECT_FLOAT_EQ(gun.BaseDamage(), before * 1.5F);
}

}  // namespace
}  // namespace orvell
