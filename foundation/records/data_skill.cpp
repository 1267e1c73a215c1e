/*
 * Loads the skill tables and refuses content in which they contradict each other. Each fault
 * function returns the first problem as text for `RecordChecks::Refuse`, or an empty string when
 * it finds none. `Describe` reads the tables in the order in which the checks need them:
 * configurations, then level texts and evolution conditions, then partner lists. `LevelUpFault`
 * replays the upgrades through `AddUpgrade`, so that it judges the values that those upgrades add
 * up to.
 */
#include "foundation/records/data_skill.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "foundation/records/record_checks.h"

namespace orvell {
namespace {

bool IsSkillKey(std::string_view key) {
  return ParseEnum<EActiveSkill>(key) || ParseEnum<EPassiveSkill>(key) || ParseEnum<EEvoleSkill>(key);
}

/// The weapons that an evolution grows from: the one of its name, and either drone for the drones' evolution.
std::vector<EActiveSkill> WeaponsOf(EEvoleSkill evolution) {
  // Two weapons lead to this evolution, so its name cannot be cut down to a single one.
  if (evolution == EEvoleSkill::Drone_Support_Evole) {
    return {EActiveSkill::Drone_Type_A_Support, EActiveSkill::Drone_Type_B_Support};
  }
  std::string_view name = EnumName(evolution);
  name.remove_suffix(std::string_view("_Evole").size());
  // Dereferenced unchecked: an evolution without a branch above must be named after its weapon
  // plus "_Evole", or there is no value to read here.
  return {*ParseEnum<EActiveSkill>(name)};
}

// Expects a text that has passed `FindUpgradeTextFault`, since the parsed key is dereferenced
// unchecked. `LevelUpFault` checks the texts of a weapon before it applies the first.
void ApplyUpgradeText(ActiveSkillConfig& config, const std::string& text) {
  for (const auto& [key, value] : Helper::GetSubStats(text)) {
    config.AddUpgrade(*ParseEnum<ELevelUpEffect>(key), Helper::ParseFloat(value));
  }
}

/// Each text well formed, one for every level from 2 to the highest, and the cool-down and any hit rate that the
/// weapon has positive at every level once that level's upgrades are added.
std::string LevelUpFault(const OrderedMap<EActiveSkill, ActiveSkillConfig>& configs,
                         const OrderedMap<EActiveSkill, OrderedMap<int, std::string>>& levelTexts) {
  if (std::string missing = RecordChecks::Missing(levelTexts); !missing.empty()) return missing;
  for (const auto& [weapon, texts] : levelTexts) {
    const std::string_view name = EnumName(weapon);
    const ActiveSkillConfig* base = configs.Find(weapon);
    // A weapon without a configuration is reported by the check of `ActiveSkillConfigData`, not
    // here.
    if (base == nullptr) continue;
    for (const auto& [level, text] : texts) {
      // Level 1 is the base configuration itself, so upgrades begin at 2.
      if (level < 2 || level > base->MaxLevel) {
        return fmt::format("{} has a text for level {}, which it never reaches", name, level);
      }
      if (std::string fault = Helper::FindUpgradeTextFault(text); !fault.empty()) {
        return fmt::format("{} level {} {}", name, level, fault);
      }
    }
    // Zero stands for a weapon without a hit rate, which is allowed. Once the base or a level's
    // text brings one in, it must stay positive from that level on.
    bool hasHitRate = base->BaseHitPerSec != 0;
    // A copy that gathers the upgrades level by level, leaving the loaded base untouched. A
    // cool-down of 2 reduced by 0.5 at each level gives 1.5, 1, 0.5 and then 0, which is refused
    // at level 5.
    ActiveSkillConfig config = *base;
    for (int level = 2; level <= base->MaxLevel; ++level) {
      const std::string* text = texts.Find(level);
      if (text == nullptr) return fmt::format("{} has no text for level {}", name, level);
      // The literal must stay equal to the name of `ELevelUpEffect::Increase_Hit_Per_Sec`, which
      // is what the texts use as key.
      hasHitRate = hasHitRate || Helper::GetSubStats(*text).contains("Increase_Hit_Per_Sec");
      ApplyUpgradeText(config, *text);
      if (config.BaseCooldown <= 0) return fmt::format("{} has no cool-down left at level {}", name, level);
      if (hasHitRate && config.BaseHitPerSec <= 0) return fmt::format("{} has no hit rate at level {}", name, level);
    }
  }
  return {};
}

/// Every evolution there, with a hit rate where the weapon that it grows from has one.
std::string EvolvedConfigFault(const DataSkill& data) {
  if (std::string missing = RecordChecks::Missing(data.EvoleSkillConfigData); !missing.empty()) return missing;
  for (const auto& [evolution, config] : data.EvoleSkillConfigData) {
    for (const EActiveSkill weapon : WeaponsOf(evolution)) {
      const ActiveSkillConfig* base = data.ActiveSkillConfigData.Find(weapon);
      // For the drones' evolution, one drone with a hit rate is enough to require it.
      if (base != nullptr && base->BaseHitPerSec > 0 && config.BaseHitPerSec <= 0) {
        return fmt::format("{} has no hit rate, which {} has", EnumName(evolution), EnumName(weapon));
      }
    }
  }
  return {};
}

// Both conditions must name a weapon or passive skill at a level that it can reach, and at least
// one must ask for a weapon that the evolution grows from, at that weapon's highest level.
std::string ConditionFault(const DataSkill& data) {
  if (std::string missing = RecordChecks::Missing(data.EvoleConditionData); !missing.empty()) return missing;
  const auto maxLevelOf = [&data](std::string_view key) {
    if (const auto weapon = ParseEnum<EActiveSkill>(key)) {
      const ActiveSkillConfig* config = data.ActiveSkillConfigData.Find(*weapon);
      // A missing configuration counts as highest level 0, so that whatever level is asked of it
      // is refused as never reached.
      return config != nullptr ? config->MaxLevel : 0;
    }
    // `value()` throws on an unknown name, so the loop below rules out such keys before it calls
    // this.
    const PassiveSkillConfig* passive = data.PassiveSkillData.Find(ParseEnum<EPassiveSkill>(key).value());
    return passive != nullptr ? passive->MaxLevel : 0;
  };
  for (const auto& [evolution, condition] : data.EvoleConditionData) {
    const std::string_view name = EnumName(evolution);
    bool asksForWeapon = false;
    for (const auto& [key, level] : {std::pair(condition.keyCondition1, condition.valueCondition1),
                                     std::pair(condition.keyCondition2, condition.valueCondition2)}) {
      if (!ParseEnum<EActiveSkill>(key) && !ParseEnum<EPassiveSkill>(key)) {
        return fmt::format("{} asks for '{}', which is no weapon or passive skill", name, key);
      }
      if (key == EnumName(EPassiveSkill::Revival)) return fmt::format("{} has Revival as a partner", name);
      if (level < 1 || level > maxLevelOf(key)) {
        return fmt::format("{} asks for {} at level {}, which it never reaches", name, key, level);
      }
      for (const EActiveSkill weapon : WeaponsOf(evolution)) {
        // Gathered over both conditions, so the weapon may stand in either. With a `MaxLevel` of
        // 5, asking for it at level 4 does not count.
        asksForWeapon = asksForWeapon || (key == EnumName(weapon) && level == maxLevelOf(key));
      }
    }
    if (!asksForWeapon) {
      return fmt::format("{} does not ask for {} at its highest level", name, EnumName(WeaponsOf(evolution)[0]));
    }
  }
  return {};
}

/// Every name a skill key, and each partner listed for a weapon one that evolves with it.
std::string PartnerFault(const DataSkill& data) {
  for (const auto& [skill, weapons] : data.DicEvole) {
    // For a skill with an empty list this is the only check, as the loop below has nothing to
    // compare.
    if (!IsSkillKey(skill)) return fmt::format("'{}' is no skill", skill);
    for (const std::string& weapon : weapons) {
      bool paired = false;
      for (const auto& [evolution, condition] : data.EvoleConditionData) {
        // The two conditions have no fixed order, so both ways round are tried. The weapon's name
        // needs no check of its own, because it has to equal a condition's key.
        paired = paired || (condition.keyCondition1 == skill && condition.keyCondition2 == weapon) ||
                 (condition.keyCondition2 == skill && condition.keyCondition1 == weapon);
      }
      if (!paired) return fmt::format("lists {} for {}, but no evolution asks for both", weapon, skill);
    }
  }
  return {};
}

}  // namespace

void ActiveSkillConfig::Describe(Fields& fields) {
  fields("BaseBulletNumb", BaseBulletNumb).Positive();
  fields("BaseCooldown", BaseCooldown).Positive();
  fields("BaseDamage", BaseDamage).NotNegative();
  fields("BaseBulletSpeed", BaseBulletSpeed).NotNegative();
  fields("BaseAreaScale", BaseAreaScale).NotNegative();
  fields("BaseDuration", BaseDuration).NotNegative();
  fields("BaseHitPerSec", BaseHitPerSec).NotNegative();
  fields("BaseHitEffect", BaseHitEffect).NotNegative();
  fields("PushBackForce", PushBackForce).NotNegative();
  // The argument is evaluated after the `fields` call before it, so the range is tested on the
  // member as that call leaves it.
  fields("MaxLevel", MaxLevel).That(MaxLevel >= 1 && MaxLevel <= 5, "must be from 1 to 5");
  fields("Priority", Priority).Positive();
  fields("IsFreeToDrop", IsFreeToDrop);
}

// Adds one effect on top of the current values, so upgrades stack: the state at level 3 needs the
// texts of levels 2 and 3. An effect without a case here would change nothing.
void ActiveSkillConfig::AddUpgrade(ELevelUpEffect effect, float value) {
  switch (effect) {
    case ELevelUpEffect::Add_Projectile:
      // The cast drops the fraction: 1.9 adds one bullet.
      BaseBulletNumb += static_cast<int>(value);
      break;
    case ELevelUpEffect::Reduce_Cooldown:
      // The one effect that subtracts, so a text gives the reduction as a positive amount.
      // `LevelUpFault` refuses texts that bring the result to zero or below.
      BaseCooldown -= value;
      break;
    case ELevelUpEffect::Increase_Damage:
      BaseDamage += value;
      break;
    case ELevelUpEffect::Increase_Projectile_Speed:
      BaseBulletSpeed += value;
      break;
    case ELevelUpEffect::Increase_Effect_Radius:
      BaseAreaScale += value;
      break;
    case ELevelUpEffect::Increase_Effect_Duration:
      BaseDuration += value;
      break;
    case ELevelUpEffect::Increase_Hit_Per_Sec:
      BaseHitPerSec += value;
      break;
    case ELevelUpEffect::Increase_Number_Of_Effect:
      BaseHitEffect += static_cast<int>(value);
      break;
    case ELevelUpEffect::Increase_Push_Back_Force:
      PushBackForce += value;
      break;
  }
}

void PassiveSkillConfig::Describe(Fields& fields) {
  fields("ValuePerLevel", ValuePerLevel).NotNegative();
  fields("MaxLevel", MaxLevel).Positive();
  fields("Priority", Priority).Positive();
}

void EvoleSkillCondition::Describe(Fields& fields) {
  fields("keyCondition1", keyCondition1).Required();
  fields("valueCondition1", valueCondition1);
  fields("keyCondition2", keyCondition2).Required();
  fields("valueCondition2", valueCondition2);
}

void DataSkill::Describe(Fields& fields) {
  using RecordChecks::Missing;
  using RecordChecks::Refuse;
  // The configurations come first: the checks of the others read them.
  Refuse(fields("ActiveSkillConfigData", ActiveSkillConfigData), [this] { return Missing(ActiveSkillConfigData); });
  Refuse(fields("EvoleSkillConfigData", EvoleSkillConfigData), [this] { return EvolvedConfigFault(*this); });
  Refuse(fields("PassiveSkillData", PassiveSkillData), [this] { return Missing(PassiveSkillData); });
  Refuse(fields("ActiveSkillLevelUpConfig", ActiveSkillLevelUpConfig),
         [this] { return LevelUpFault(ActiveSkillConfigData, ActiveSkillLevelUpConfig); });
  // Reads the highest levels of both weapons and passive skills, so it has to follow both tables.
  Refuse(fields("EvoleConditionData", EvoleConditionData), [this] { return ConditionFault(*this); });
  // Comes last because partners are matched against `EvoleConditionData`.
  Refuse(fields("DicEvole", DicEvole), [this] { return PartnerFault(*this); });
}

void DataSkill::Check(Checks& checks) const {
  // The skill cards show these.
  const auto needsCardTexts = [&checks](std::string_view key) {
    checks.NeedsText(fmt::format("{}_name", key));
    checks.NeedsText(fmt::format("{}_desc", key));
  };
  for (const EActiveSkill skill : EnumValues<EActiveSkill>()) needsCardTexts(EnumName(skill));
  for (const EEvoleSkill skill : EnumValues<EEvoleSkill>()) needsCardTexts(EnumName(skill));
  for (const EPassiveSkill skill : EnumValues<EPassiveSkill>()) needsCardTexts(EnumName(skill));
  // These two cards belong to none of the skill enumerations, so the loops above do not reach
  // them.
  needsCardTexts("Coin_Chest");
  needsCardTexts("Hp_Chest");
  for (const ELevelUpEffect effect : EnumValues<ELevelUpEffect>()) {
    // One text per effect, shared by the skills: `Add_Projectile` needs
    // "Add_Projectile_Upgrade_desc".
    checks.NeedsText(fmt::format("{}_Upgrade_desc", EnumName(effect)));
  }
}

}  // namespace orvell
