#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class Checks;
class Fields;

/// The numbers of one weapon or evolved weapon. A weapon works on a copy with its levels' upgrades added.
struct ActiveSkillConfig {
  void Describe(Fields& fields);

  /// Adds what one upgrade key of a level gives; whole counts take the value truncated toward zero.
  void AddUpgrade(ELevelUpEffect effect, float value);
  void CoppyTo(ActiveSkillConfig& other) const { other = *this; }

  // The first nine are the values that the nine upgrade keys raise, in their order.
  int BaseBulletNumb = 1;     ///< Projectiles per shot.
  float BaseCooldown = 0;     ///< Seconds between uses.
  float BaseDamage = 0;       ///< Percent of the vehicle's attack dealt by a hit.
  float BaseBulletSpeed = 0;  ///< World units per second.
  float BaseAreaScale = 1;    ///< Size factor of the effect.
  float BaseDuration = 0;     ///< Seconds of a lasting effect.
  float BaseHitPerSec = 0;    ///< Hits per second of a lasting effect; 0 for a weapon without one.
  int BaseHitEffect = 0;      ///< Effects that a use makes, as each weapon counts them.
  float PushBackForce = 0;    ///< Knock-back of a hit.
  int MaxLevel = 5;
  int Priority = 0;          ///< Weight in the level-up offers.
  bool IsFreeToDrop = true;  ///< Level-up offers may bring it as a new weapon.
};

struct PassiveSkillConfig {
  void Describe(Fields& fields);

  float ValuePerLevel = 0;  ///< What a level adds to its attribute, in that attribute's unit.
  int MaxLevel = 5;
  int Priority = 0;
};

/// The two skills, and their levels, that an evolution needs.
struct EvoleSkillCondition {
  void Describe(Fields& fields);

  std::string keyCondition1;
  int valueCondition1 = 1;
  std::string keyCondition2;
  int valueCondition2 = 1;
};

/// The numbers of every skill.
struct DataSkill {
  void Describe(Fields& fields);
  void Check(Checks& checks) const;

  OrderedMap<EEvoleSkill, EvoleSkillCondition> EvoleConditionData;
  OrderedMap<EActiveSkill, ActiveSkillConfig> ActiveSkillConfigData;
  OrderedMap<EEvoleSkill, ActiveSkillConfig> EvoleSkillConfigData;
  /// By weapon, the upgrade text of each level from 2 on.
  OrderedMap<EActiveSkill, OrderedMap<int, std::string>> ActiveSkillLevelUpConfig;
  OrderedMap<EPassiveSkill, PassiveSkillConfig> PassiveSkillData;
  /// By skill key, the weapons whose evolution that skill is a partner of.
  OrderedMap<std::string, std::vector<std::string>> DicEvole;
};

}  // namespace orvell
