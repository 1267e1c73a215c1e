/*
 * Checks how the player's attributes come out of the vehicle's record and level, the permanent
 * upgrades, the worn item and the passive skills of a run. The results are mostly read through the
 * getters of ThePlayer(), so vehicle, equipment and stats are exercised together. A change of
 * equipment is followed by Init(), which rebuilds the attributes from what is worn, while upgrades
 * and passive levels are read back at once. The size of a passive level comes from the fixture's
 * own skill table, which SetUp hands to the SkillController it creates.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/records/data_skill.h"
#include "gameplay/skills/skill_controller.h"
#include "tests/foundation/profile_fixture.h"

namespace orvell {
namespace {

using V = EVehicleType;

class PlayerStatsTest : public ProfileFixture {
 protected:
  void SetUp() override {
    StartGame();
    // One round value for every passive skill keeps the expected numbers below independent of the
    // shipped balance: one level is 10, two are 20.
    for (const EPassiveSkill skill : EnumValues<EPassiveSkill>()) skills.PassiveSkillData[skill].ValuePerLevel = 10;
    inventory = &CreateObject("Skills").Add<SkillController>();
    // The controller holds a pointer to the fixture's table, so a test can still change
    // ValuePerLevel in `skills` after SetUp and the next AddPassive uses it.
    inventory->dataSkill = &skills;
  }

  static PlayerStats& Stats() { return *ThePlayer().playerStats; }
  static const VehicleConfig& Record(V type) { return Garage().dataVehicle->VehicleDict.at(type); }

  /// Owns and wears an item of that kind and rarity.
  static void Wear(EBaseEquipment kind, ERarity rarity = ERarity::Common) { Inventory().Equip(Own(kind, rarity)); }

  // Read from the equipment record instead of being written out, so the expectations follow the
  // data. The unit depends on the item: a fraction for hit points and attack, percentage points
  // for the tire's speed.
  static float ValueOf(EBaseEquipment kind, ERarity rarity = ERarity::Common) {
    return BaseOf(kind, rarity).valueEffect;
  }

  DataSkill skills;
  SkillController* inventory = nullptr;
};

// Percentages inside the run's layer add up, and the result multiplies the permanent layer. With a
// count of 100, 20 percent global, 10 local and 30 local base, the value is 100 * 1.2 * (1 + 0.1 +
// 0.3) = 168.
TEST_F(PlayerStatsTest, TheBaseAttributeMultipliesItsPermanentLayerByTheSumOfTheRunsLayers) {
  UnitBaseAttribute attribute;
  attribute.SetValueCount(-5);
  EXPECT_EQ(attribute.Value(), 0);
  attribute.SetValueCount(100);
  // The count itself stops at zero: 100 - 150 is stored as 0, not as -50 that a later addition
  // would first have to make up.
  attribute.AddValueCount(-150);
  EXPECT_EQ(attribute.ValueCount, 0);
  attribute.SetValueCount(100);
  attribute.SetValuePercentGlobal(20);
  attribute.AddValuePercentLocal(10);
  attribute.ValuePercentLocalBase = 30;
  EXPECT_FLOAT_EQ(attribute.Value(), 100 * 1.2F * 1.4F);
  // 20 - 120 leaves -100 percent, a factor of zero, so the whole value vanishes whatever the run's
  // layer holds.
  attribute.AddValuePercentGlobal(-120);
  EXPECT_FLOAT_EQ(attribute.Value(), 0);
}

// Levels compound: two upgrades of 10 percent give 1.1 * 1.1 = 1.21 times the base, not 1.2. The
// permanent upgrades of the next test add up instead.
TEST_F(PlayerStatsTest, EachVehicleLevelAddsItsPercentToTheLast) {
  const VehicleConfig& machine = Record(V::Machine_Gun_Vehicle);
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), machine.BaseHp);
  EXPECT_FLOAT_EQ(ThePlayer().AttackDamage(), machine.BaseAttack);
  EXPECT_FLOAT_EQ(ThePlayer().MoveSpeed(), machine.BaseMoveSpeed);
  EXPECT_FLOAT_EQ(Record(V::Bomber_Gun_Vehicle).GetCarHp(), Record(V::Bomber_Gun_Vehicle).BaseHp) << "not owned";
  ThePlayer().UpgradeCar(V::Machine_Gun_Vehicle);
  ThePlayer().UpgradeCar(V::Machine_Gun_Vehicle);
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), machine.BaseHp * 1.21F);
  EXPECT_FLOAT_EQ(ThePlayer().AttackDamage(), machine.BaseAttack * 1.21F);
  EXPECT_FLOAT_EQ(ThePlayer().MoveSpeed(), machine.BaseMoveSpeed) << "levels leave the speed";

  // Unlocking also switches to the vehicle, and its hit points start from its own base: the two
  // levels bought for the machine gun stay with that one.
  ThePlayer().UnlockCar(V::Canon_Gun_Vehicle);
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), Record(V::Canon_Gun_Vehicle).BaseHp) << "the attributes follow the vehicle";
}

// Two permanent levels of 10 percent add to 1.2 within their layer. Two reward levels and one
// passive level lie in different layers and multiply: 1.2 * 1.1 = 1.32.
TEST_F(PlayerStatsTest, PermanentUpgradesMultiplyWhatTheRunAdds) {
  const float hp = Record(V::Machine_Gun_Vehicle).GetCarHp();
  ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Hp_Increase);
  ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Hp_Increase);
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), hp * 1.2F);
  EXPECT_FLOAT_EQ(ThePlayer().CoinBonus(), 1);
  ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Reward_Increase);
  ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Reward_Increase);
  Stats().AddPassive(EPassiveSkill::Coin_Value_Increase);
  EXPECT_FLOAT_EQ(ThePlayer().CoinBonus(), 1.32F);
  // A permanent upgrade during the run keeps what the passive skills gave.
  Stats().AddPassive(EPassiveSkill::Bullet_Damage_Increase);
  // Applying a permanent upgrade must leave the run's layer alone. Were the attributes rebuilt
  // from scratch here, the attack would lose the passive's factor of 1.1 and the coin bonus would
  // fall from 1.32 to 1.2.
  ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Attack_Increase);
  EXPECT_FLOAT_EQ(ThePlayer().AttackDamage(), Record(V::Machine_Gun_Vehicle).BaseAttack * 1.1F * 1.1F);
  EXPECT_FLOAT_EQ(ThePlayer().CoinBonus(), 1.32F);

  // A new run starts from the vehicle, the upgrades and the equipment alone.
  Stats().SetCar(V::Kameha_Gun_Vehicle);
  EXPECT_FLOAT_EQ(ThePlayer().CoinBonus(), 1.2F);
  // SetCar resets the attributes but not the record of levels taken. Init() does clear that
  // record, which the passive skills' test relies on.
  EXPECT_EQ(Stats().supportSkillUpgradeDict.at(EPassiveSkill::Coin_Value_Increase), 1) << "the run's levels stay";
}

// The item's bonus multiplies the value already raised by the vehicle's level: base * 1.1 * (1 +
// effect). An effect of 0.5 would mean half as much again.
TEST_F(PlayerStatsTest, EquipmentOfHitPointsAndAttackMultipliesTheVehiclesValues) {
  const VehicleConfig& machine = Record(V::Machine_Gun_Vehicle);
  ThePlayer().UpgradeCar(V::Machine_Gun_Vehicle);
  Wear(EBaseEquipment::Riot_Shield, ERarity::Legendary);
  ThePlayer().Init();
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(),
                  machine.BaseHp * 1.1F * (1 + ValueOf(EBaseEquipment::Riot_Shield, ERarity::Legendary)));
  EXPECT_FLOAT_EQ(ThePlayer().AttackDamage(), machine.BaseAttack * 1.1F);
  // Equipping the engine takes the shield's place, so after Init() the hit points are back at base
  // * 1.1 and only the attack carries a bonus.
  Wear(EBaseEquipment::Attack_Engine);
  ThePlayer().Init();
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), machine.BaseHp * 1.1F);
  EXPECT_FLOAT_EQ(ThePlayer().AttackDamage(), machine.BaseAttack * 1.1F * (1 + ValueOf(EBaseEquipment::Attack_Engine)));
}

// Goes through the items one by one, each worn in place of the last. The hit points are checked
// every time as well, so that an item raising the wrong attribute, or the previous one lingering,
// shows up.
TEST_F(PlayerStatsTest, EachOtherItemRaisesItsOwnAttribute) {
  struct Bonus {
    EBaseEquipment kind;
    std::function<float()> read;
  };
  // The readers run only when called in the loop, after Init(), so they see the rebuilt
  // attributes. The tire has no getter of its own; its bonus is worked back from the speed: 1.3
  // times the base reads as 30.
  const Bonus bonuses[] = {
      {EBaseEquipment::Steath_Chip, [] { return ThePlayer().Evasion(); }},
      {EBaseEquipment::Contribute_Chip, [] { return static_cast<float>(ThePlayer().StartSkill()); }},
      {EBaseEquipment::Energy_Absorption_Engine, [] { return Stats().LifeGainPerKill.Value; }},
      {EBaseEquipment::Recoverty_Engine, [] { return ThePlayer().HpRecover(); }},
      {EBaseEquipment::Berserk_Engine, [] { return Stats().Berserk.Value; }},
      {EBaseEquipment::Blessed_Shield, [] { return static_cast<float>(ThePlayer().TotalRevival()); }},
      {EBaseEquipment::High_Tech_Tire,
       [] { return (ThePlayer().MoveSpeed() / Record(V::Machine_Gun_Vehicle).BaseMoveSpeed - 1) * 100; }},
  };
  for (const Bonus& bonus : bonuses) {
    Wear(bonus.kind, ERarity::Immortal);
    ThePlayer().Init();
    const float value = ValueOf(bonus.kind, ERarity::Immortal);
    EXPECT_NEAR(bonus.read(), value, 1e-4) << EnumName(bonus.kind);
    EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), Record(V::Machine_Gun_Vehicle).BaseHp) << EnumName(bonus.kind);
  }
  // Init() with nothing worn must bring the bonuses back to zero, not leave those of the last
  // item.
  Inventory().UnEquip();
  ThePlayer().Init();
  EXPECT_EQ(ThePlayer().Evasion() + ThePlayer().HpRecover() + static_cast<float>(ThePlayer().TotalRevival()), 0);
}

// Two levels of 10 must read as 20 on the matching getter. Attributes that multiply a base are
// turned back into percent first: a coin bonus of 1.2 reads as (1.2 - 1) * 100 = 20.
// Max_Hp_Increase and Revival act differently and have tests of their own below.
TEST_F(PlayerStatsTest, EachPassiveLevelRaisesItsAttributeByItsValue) {
  struct Passive {
    EPassiveSkill skill;
    std::function<float()> read;
  };
  // Taken before any passive is added and captured by value, so the readers compare with the plain
  // vehicle.
  const float speed = Record(V::Machine_Gun_Vehicle).BaseMoveSpeed;
  const float attack = Record(V::Machine_Gun_Vehicle).BaseAttack;
  const Passive passives[] = {
      {EPassiveSkill::Cooldown_Increase, [] { return ThePlayer().CooldownReduction(); }},
      {EPassiveSkill::Bullet_Speed_Increase, [] { return ThePlayer().BulletSpeedIncrease(); }},
      {EPassiveSkill::Bullet_Damage_Increase, [attack] { return (ThePlayer().AttackDamage() / attack - 1) * 100; }},
      {EPassiveSkill::Exp_Increase, [] { return ThePlayer().ExpBonus(); }},
      {EPassiveSkill::Item_Absorb_Range_Increase, [] { return ThePlayer().ItemAbsorbRankIncrease(); }},
      {EPassiveSkill::Effect_Area_Increase, [] { return ThePlayer().AreaEffectIncrease(); }},
      {EPassiveSkill::Effect_Duration_Increase, [] { return ThePlayer().EffectDurationIncrease(); }},
      {EPassiveSkill::Coin_Value_Increase, [] { return (ThePlayer().CoinBonus() - 1) * 100; }},
      {EPassiveSkill::Hp_Recovery_Increase, [] { return ThePlayer().HpRecover(); }},
      {EPassiveSkill::Damage_Reviced_Reduction_Increase, [] { return ThePlayer().DamageReviceReduction(); }},
      {EPassiveSkill::Luck_Increase, [] { return ThePlayer().Luck(); }},
      {EPassiveSkill::Projectile_Number_Increase, [] { return static_cast<float>(ThePlayer().ProjectileAdd()); }},
      {EPassiveSkill::Move_Speed_Increase, [speed] { return (ThePlayer().MoveSpeed() / speed - 1) * 100; }},
      {EPassiveSkill::Crit_Incease, [] { return ThePlayer().CritRate(); }},
      {EPassiveSkill::Push_Back_Force_Increase, [] { return ThePlayer().PushBackForceIncrease(); }},
  };
  for (const Passive& passive : passives) {
    // Clears the attributes and the levels of the skill before, without which the dictionary would
    // grow with every round and its size would not be 1.
    ThePlayer().Init();
    Stats().AddPassive(passive.skill);
    Stats().AddPassive(passive.skill);
    EXPECT_NEAR(passive.read(), 20, 1e-3) << EnumName(passive.skill);
    EXPECT_EQ(Stats().supportSkillUpgradeDict.at(passive.skill), 2);
    EXPECT_EQ(Stats().supportSkillUpgradeDict.size(), 1U) << EnumName(passive.skill);
  }
}

// The current hit points grow in proportion with the maximum: 40 of 100 becomes 44 of 110, still
// 40 percent. Both numbers change, yet listeners are told once.
TEST_F(PlayerStatsTest, MoreHitPointsKeepTheShareOfHitPointsLeft) {
  skills.PassiveSkillData[EPassiveSkill::Max_Hp_Increase].ValuePerLevel = 10;
  Stats().HpAttribute.SetValueCount(100);
  ThePlayer().currentHp = 40;
  int changes = 0;
  struct Watcher : Tracked {
  } watcher;
  ThePlayer().OnHpChange.Add(watcher, [&changes] { ++changes; });
  Stats().AddPassive(EPassiveSkill::Max_Hp_Increase);
  EXPECT_FLOAT_EQ(ThePlayer().MaxHp(), 110);
  EXPECT_FLOAT_EQ(ThePlayer().currentHp, 44);
  EXPECT_EQ(changes, 1);
}

// Fractions of a projectile are dropped, not rounded: 1.9 counts as 1. Revival works through a
// flag and a counter on the player and leaves the attributes as they were.
TEST_F(PlayerStatsTest, CountsReadWholeAndRevivalGivesARevivalNotAnAttribute) {
  skills.PassiveSkillData[EPassiveSkill::Projectile_Number_Increase].ValuePerLevel = 1.9F;
  Stats().AddPassive(EPassiveSkill::Projectile_Number_Increase);
  EXPECT_EQ(ThePlayer().ProjectileAdd(), 1);

  const float hp = ThePlayer().MaxHp(), attack = ThePlayer().AttackDamage();
  Stats().AddPassive(EPassiveSkill::Revival);
  Stats().AddPassive(EPassiveSkill::Revival);
  // AddPassive was called on the stats directly, so the list is filled by hand to give
  // ClearRivival something to remove.
  inventory->passiveSkillList.push_back("Revival");  // As the skill inventory holds it.
  EXPECT_TRUE(ThePlayer().isGetRevieSkill);
  EXPECT_EQ(ThePlayer().revivalSkillCount, 2);
  EXPECT_EQ(ThePlayer().MaxHp(), hp);
  EXPECT_EQ(ThePlayer().AttackDamage(), attack);
  EXPECT_EQ(ThePlayer().TotalRevival(), 0) << "free revives of equipment only";
  Stats().ClearRivival();
  EXPECT_FALSE(Stats().supportSkillUpgradeDict.contains(EPassiveSkill::Revival));
  EXPECT_TRUE(inventory->passiveSkillList.empty()) << "the run's held skills forget it too";
  EXPECT_TRUE(ThePlayer().isGetRevieSkill) << "not offered again in this run";
}

// One level of 10 percent on a base of 2 gives 2 * 1.1 = 2.2.
TEST_F(PlayerStatsTest, ThePickupRadiusGrowsByItsSkillsPercent) {
  ThePlayer().baseAbsorbRange = 2;
  Stats().AddPassive(EPassiveSkill::Item_Absorb_Range_Increase);
  EXPECT_FLOAT_EQ(ThePlayer().AbsorbRange(), 2.2F);
}

}  // namespace
}  // namespace orvell
