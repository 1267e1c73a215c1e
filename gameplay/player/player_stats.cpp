/*
 * Builds the vehicle's attributes in layers and raises them during a run. `SetCar` starts from
 * blank attributes, fills in the vehicle's base counts and the permanent upgrades' percents, then
 * lets `CheckEquip` add the equipment. `AddPassive` puts a run's skills on top, and
 * `OnAddGlobalUpgrade` refreshes the permanent percents in place. Permanent upgrades use the
 * global percents and passives the local ones, so refreshing the first does not go through the
 * second.
 */
#include "gameplay/player/player_stats.h"

#include "engine/core/enum_names.h"
#include "foundation/car_controller.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/records/data_skill.h"
#include "foundation/records/data_vehicle.h"
#include "foundation/records/enumerations.h"
#include "gameplay/skills/skill_controller.h"

namespace orvell {

// Dereferenced unchecked here and in `playerData`, so a `Player` must exist before anything that
// goes through them.
Player& PlayerStats::player() { return *Player::Instance; }

DataPlayer& PlayerStats::playerData() { return Player::Instance->playerData; }

void PlayerStats::SetCar(EVehicleType /*vehicleType*/) {
  // Set aside because the assignment below resets every member, this map included.
  const OrderedMap<EPassiveSkill, int> passives = std::move(supportSkillUpgradeDict);
  *this = PlayerStats();
  // Only the levels return; bonuses that `AddPassive` gave the old attributes are not applied
  // again.
  supportSkillUpgradeDict = passives;

  const DataPlayer& data = playerData();
  const VehicleConfig& config = CarController::Instance->dataVehicle->VehicleDict.at(data.currentVehicle);
  const int perLevel = Player::GlobalUpgrade().GUValueIncreasePerLevel;
  HpAttribute.SetValueCount(config.GetCarHp());
  AttackAttribute.SetValueCount(config.GetCarDamage());
  MovespeedAttribute.SetValueCount(config.BaseMoveSpeed);
  // Whole percents: 5 per level at level 3 sets 15.
  HpAttribute.SetValuePercentGlobal(static_cast<float>(perLevel * data.GlobalHpIncreaseLevel));
  AttackAttribute.SetValuePercentGlobal(static_cast<float>(perLevel * data.GlobalAttackIncreaseLevel));
  // A count of 1 makes the attribute a plain factor for the percents to raise.
  Reward_Increase.SetValueCount(1);
  Reward_Increase.SetValuePercentGlobal(static_cast<float>(perLevel * data.GlobalRewardIncreaseLevel));
  // Runs before `CheckEquip`, when the equipment's bonuses are not yet in the attributes.
  player().OnCarChange(data.currentVehicle);
  CheckEquip();
}

// Adds to what is there, so it belongs after a rebuild; run again without one, it would count the
// equipment twice.
void PlayerStats::CheckEquip() {
  for (const auto& item : EquipmentController::Instance->lstEquiped) {
    const float value = item->EquipmentBase.valueEffect;
    switch (item->EquipmentBase.BaseEquipType) {
      case EBaseEquipment::Steath_Chip:
        Evasion.AddValue(value);
        break;
      case EBaseEquipment::Contribute_Chip:
        StartSkill.AddValue(value);
        break;
      case EBaseEquipment::Energy_Absorption_Engine:
        LifeGainPerKill.AddValue(value);
        break;
      case EBaseEquipment::Recoverty_Engine:
        Hp_Recovery_Increase.AddValue(value);
        break;
      case EBaseEquipment::Berserk_Engine:
        Berserk.AddValue(value);
        break;
      case EBaseEquipment::High_Tech_Tire:
        // Shares the global percent with no permanent upgrade: `OnAddGlobalUpgrade` leaves the
        // move speed alone, so this bonus outlasts it.
        MovespeedAttribute.AddValuePercentGlobal(value);
        break;
      case EBaseEquipment::Blessed_Shield:
        Revial.AddValue(value);
        break;
      default:  // The shields of hit points and the attack engine are in the counts; the rest act in a run.
        break;
    }
  }
}

void PlayerStats::AddPassive(EPassiveSkill passiveSkill) {
  ++supportSkillUpgradeDict[passiveSkill];
  // The gain of one level, not multiplied by the level reached: a value of 10 taken three times
  // adds 10 each time.
  const float v = SkillController::Instance->dataSkill->PassiveSkillData.at(passiveSkill).ValuePerLevel;
  Player& owner = player();
  switch (passiveSkill) {
    case EPassiveSkill::Cooldown_Increase:
      Cooldown_Increase.AddValue(v);
      break;
    case EPassiveSkill::Bullet_Speed_Increase:
      Bullet_Speed_Increase.AddValue(v);
      break;
    case EPassiveSkill::Bullet_Damage_Increase:
      AttackAttribute.AddValuePercentLocal(v);
      break;
    case EPassiveSkill::Max_Hp_Increase:
      // The vehicle keeps its share of hit points.
      owner.cachedPercentHp = owner.currentHp / HpAttribute.Value();
      HpAttribute.AddValuePercentLocal(v);
      owner.currentHp = HpAttribute.Value() * owner.cachedPercentHp;
      // Told last, since listeners such as the hit-point bar read both the current and the maximum
      // value.
      owner.OnHpChange();
      break;
    case EPassiveSkill::Exp_Increase:
      Exp_Increase.AddValue(v);
      break;
    case EPassiveSkill::Item_Absorb_Range_Increase:
      Item_Absorb_Range_Increase.AddValue(v);
      break;
    case EPassiveSkill::Effect_Area_Increase:
      Effect_Area_Increase.AddValue(v);
      break;
    case EPassiveSkill::Effect_Duration_Increase:
      Effect_Duration_Increase.AddValue(v);
      break;
    case EPassiveSkill::Coin_Value_Increase:
      Reward_Increase.AddValuePercentLocal(v);
      break;
    case EPassiveSkill::Hp_Recovery_Increase:
      Hp_Recovery_Increase.AddValue(v);
      break;
    case EPassiveSkill::Damage_Reviced_Reduction_Increase:
      Damage_Reviced_Reduction_Increase.AddValue(v);
      break;
    case EPassiveSkill::Luck_Increase:
      Luck_Increase.AddValue(v);
      break;
    case EPassiveSkill::Projectile_Number_Increase:
      Projectile_Number_Add.AddValue(v);
      break;
    case EPassiveSkill::Move_Speed_Increase:
      MovespeedAttribute.AddValuePercentLocal(v);
      break;
    case EPassiveSkill::Crit_Incease:
      Crit_Rate_Increase.AddValue(v);
      break;
    case EPassiveSkill::Push_Back_Force_Increase:
      Push_Back_Force_Increase.AddValue(v);
      break;
    case EPassiveSkill::Revival:
      // Touches no attribute: the flag and the count live on the player, and the value per level
      // goes unused.
      owner.isGetRevieSkill = true;
      ++owner.revivalSkillCount;
      break;
  }
}

void PlayerStats::OnAddGlobalUpgrade() {
  const DataPlayer& data = playerData();
  const int perLevel = Player::GlobalUpgrade().GUValueIncreasePerLevel;
  // Sets the whole percent anew instead of adding a step: at 5 per level, going from level 2 to 3
  // replaces 10 with 15.
  HpAttribute.SetValuePercentGlobal(static_cast<float>(perLevel * data.GlobalHpIncreaseLevel));
  AttackAttribute.SetValuePercentGlobal(static_cast<float>(perLevel * data.GlobalAttackIncreaseLevel));
  Reward_Increase.SetValueCount(1);
  Reward_Increase.SetValuePercentGlobal(static_cast<float>(perLevel * data.GlobalRewardIncreaseLevel));
  // Without a pool the attributes still change and just the effect is left out.
  if (ObjectPooler* pool = ObjectPooler::Instance) {
    SceneObject& vehicle = player().Object();
    Helper::SpawnEffect(pool->fxUiUpgare, vehicle.Position(), &vehicle, 1);
  }
}

void PlayerStats::ClearRivival() {
  // The player's own revival flag and count are not changed here.
  supportSkillUpgradeDict.erase(EPassiveSkill::Revival);
  if (SkillController* skills = SkillController::Instance) skills->ForgetSkill(EnumName(EPassiveSkill::Revival));
}

}  // namespace orvell
