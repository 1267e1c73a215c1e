#pragma once

#include "engine/core/ordered_map.h"
#include "gameplay/player/unit_base_attribute.h"
#include "gameplay/player/unit_sub_attribute.h"

namespace orvell {

struct DataPlayer;
class Player;
enum class EPassiveSkill;
enum class EVehicleType;

/// The vehicle's attributes: rebuilt from the selected vehicle, its level, the permanent upgrades and the equipped
/// item, and raised by the passive skills of a run. Percents are whole numbers: 25 stands for 25 %.
class PlayerStats {
 public:
  /// Rebuilds every attribute for the profile's selected vehicle, whatever the argument; the passive levels stay.
  void SetCar(EVehicleType vehicleType);
  /// Adds the equipped item's bonus.
  void CheckEquip();
  /// One more level of a passive skill, which gains what the skill inventory's numbers give a level.
  void AddPassive(EPassiveSkill passiveSkill);
  /// After a permanent upgrade level was raised; the upgrade effect shows on the vehicle.
  void OnAddGlobalUpgrade();
  /// Forgets the `Revival` skill, here and among the run's held skills, once its last revive is spent.
  void ClearRivival();
  void InitSkill() { supportSkillUpgradeDict.clear(); }

  static Player& player();
  static DataPlayer& playerData();

  UnitBaseAttribute AttackAttribute;
  UnitBaseAttribute HpAttribute;
  UnitBaseAttribute MovespeedAttribute;  ///< World units per second.
  UnitBaseAttribute Reward_Increase;     ///< Factor on coin pickups.
  // Percents, but where marked.
  UnitSubAttribute Hp_Recovery_Increase;  ///< Of the maximum hit points, every second of a run.
  UnitSubAttribute Cooldown_Increase;
  UnitSubAttribute Bullet_Speed_Increase;
  UnitSubAttribute Effect_Area_Increase;
  UnitSubAttribute Effect_Duration_Increase;
  UnitSubAttribute Push_Back_Force_Increase;
  UnitSubAttribute Crit_Rate_Increase;
  UnitSubAttribute Projectile_Number_Add;  ///< A count.
  UnitSubAttribute Item_Absorb_Range_Increase;
  UnitSubAttribute Luck_Increase;
  UnitSubAttribute Exp_Increase;
  UnitSubAttribute Damage_Reviced_Reduction_Increase;
  UnitSubAttribute Revial;           ///< Free revives at the start of a run.
  UnitSubAttribute Evasion;          ///< A chance from 0 to 1.
  UnitSubAttribute StartSkill;       ///< Skill choices when a run starts.
  UnitSubAttribute LifeGainPerKill;  ///< Hit points.
  UnitSubAttribute Berserk;          ///< A factor.
  /// The level of each passive skill taken in this run.
  OrderedMap<EPassiveSkill, int> supportSkillUpgradeDict;
};

}  // namespace orvell
