#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// The kinds that travel between the game's parts, as values or as the exact names of their values.
namespace orvell {

struct FieldSource;

/// The vehicle's weapons.
enum class EActiveSkill {
  Lightning_Support,
  Machine_Gun,
  Rocket_Gun,
  Short_Gun,
  Gravity_Tower_Support,
  Molotov_Support,
  Cannon_Gun,
  Lazer_Gun,
  Flame_Gun,
  Shock_Zone_Support,
  EVA_Shield,
  Saw_Blade_Support,
  Zeus_Spear,
  Tesla_Coil_Support,
  Blade_Saw_Gun,
  Shock_Wave_Support,
  Drone_Type_A_Support,
  Drone_Type_B_Support,
  Flame_Burst_Gun,
  Flame_Wave_Gun,
  Bomber_Gun,
  Kameha_Gun,
};

/// The evolved weapons.
enum class EEvoleSkill {
  Lightning_Support_Evole,
  Machine_Gun_Evole,
  Rocket_Gun_Evole,
  Short_Gun_Evole,
  Gravity_Tower_Support_Evole,
  Molotov_Support_Evole,
  Cannon_Gun_Evole,
  Lazer_Gun_Evole,
  Flame_Gun_Evole,
  Shock_Zone_Support_Evole,
  EVA_Shield_Evole,
  Saw_Blade_Support_Evole,
  Zeus_Spear_Evole,
  Tesla_Coil_Support_Evole,
  Blade_Saw_Gun_Evole,
  Shock_Wave_Support_Evole,
  Drone_Support_Evole,
  Flame_Burst_Gun_Evole,
  Flame_Wave_Gun_Evole,
  Bomber_Gun_Evole,
  Kameha_Gun_Evole,
};

/// The skills that raise the vehicle's attributes.
enum class EPassiveSkill {
  Cooldown_Increase,
  Bullet_Speed_Increase,
  Bullet_Damage_Increase,
  Max_Hp_Increase,
  Exp_Increase,
  Item_Absorb_Range_Increase,
  Effect_Area_Increase,
  Effect_Duration_Increase,
  Coin_Value_Increase,
  Hp_Recovery_Increase,
  Damage_Reviced_Reduction_Increase,
  Luck_Increase,
  Projectile_Number_Increase,
  Move_Speed_Increase,
  Crit_Incease,
  Push_Back_Force_Increase,
  Revival,
};

/// The vehicles; also the key of the profile's vehicle levels.
enum class EVehicleType {
  Machine_Gun_Vehicle,
  Flame_Gun_Vehicle,
  Rocket_Gun_Vehicle,
  Canon_Gun_Vehicle,
  Short_Gun_Vehicle,
  Blade_Saw_Gun_Vehicle,
  Lazer_Gun_Vehicle,
  Flame_Burst_Gun_Vehicle,
  Flame_Wave_Gun_Vehicle,
  Bomber_Gun_Vehicle,
  Kameha_Gun_Vehicle,
};

/// How a vehicle is unlocked.
enum class EUnlockType { Coin, Kill_Count, Spend_Coin, Level_Reach, Ads };

/// Equipment rarity, lowest first.
enum class ERarity { Common, Rare, Mythical, Legendary, Immortal, Arcana, Ancient };

/// The equipment kinds.
enum class EBaseEquipment {
  Steath_Chip,
  Core_Chip,
  Watcher_Chip,
  Contribute_Chip,
  Energy_Absorption_Engine,
  Recoverty_Engine,
  Berserk_Engine,
  Attack_Engine,
  High_Tech_Tire,
  Blessed_Shield,
  Insurance_Shield,
  Riot_Shield,
  Gravity_Tower,
  EVA_Protecter,
  Tuned_Drone,
  Radian_Add,
  Molotov_Thrower,
  Sky_Rocket_Upgrade,
  Mini_Saw,
  Reversed_Shock_Wave,
  Bouncing_Thunder,
  Sigil_Drawer,
};

/// The pickups of a run.
enum class EItemInGame { Small_Coin, Normal_Coin, Big_Coin, Magnetic, Bomb, Heal, Exp, Boss_Chest, EndlessKey };

/// The tiers of a boss chest.
enum class TypeChest { Wooden, Silver, Golden };

/// The keys of a skill's upgrade text, each raising one value of the weapon.
enum class ELevelUpEffect {
  Add_Projectile,
  Reduce_Cooldown,
  Increase_Damage,
  Increase_Projectile_Speed,
  Increase_Effect_Radius,
  Increase_Effect_Duration,
  Increase_Hit_Per_Sec,
  Increase_Number_Of_Effect,
  Increase_Push_Back_Force,
};

/// The permanent upgrades; index of the profile's upgrade levels.
enum class GolobalUpgrade { Hp_Increase, Attack_Increase, Reward_Increase };

/// The skills that the reroll offers prefer, one bit each. The values are not a count, so their names come from
/// `kSkillFlagNames`; the last four passives reuse the bits of the first four weapons.
enum class EskillFlags : std::uint32_t {};

constexpr EskillFlags operator|(EskillFlags a, EskillFlags b) {
  return static_cast<EskillFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr EskillFlags operator&(EskillFlags a, EskillFlags b) {
  return static_cast<EskillFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

/// Every bit of `flag` is set in `mask`.
constexpr bool HasFlags(EskillFlags mask, EskillFlags flag) { return (mask & flag) == flag; }

inline constexpr auto kSkillFlagNames = [] {
  constexpr std::string_view kBitNames[] = {"Lightning_Support",
                                            "Machine_Gun",
                                            "Rocket_Gun",
                                            "Short_Gun",
                                            "Gravity_Tower_Support",
                                            "Molotov_Support",
                                            "Cannon_Gun",
                                            "Lazer_Gun",
                                            "Flame_Gun",
                                            "Shock_Zone_Support",
                                            "EVA_Shield",
                                            "Saw_Blade_Support",
                                            "Zeus_Spear",
                                            "Tesla_Coil_Support",
                                            "Blade_Saw_Gun",
                                            "Shock_Wave_Support",
                                            "Drone_Type_A_Support",
                                            "Drone_Type_B_Support",
                                            "Cooldown_Increase",
                                            "Bullet_Speed_Increase",
                                            "Bullet_Damage_Increase",
                                            "Max_Hp_Increase",
                                            "Exp_Increase",
                                            "Item_Absorb_Range_Increase",
                                            "Effect_Area_Increase",
                                            "Effect_Duration_Increase",
                                            "Coin_Value_Increase",
                                            "Hp_Recovery_Increase",
                                            "Damage_Reviced_Reduction_Increase",
                                            "Luck_Increase",
                                            "Projectile_Number_Increase"};
  constexpr std::string_view kSharedNames[] = {"Move_Speed_Increase", "Crit_Incease", "Push_Back_Force_Increase",
                                               "Revival"};
  std::array<std::pair<std::string_view, EskillFlags>, std::size(kBitNames) + std::size(kSharedNames)> names{};
  std::size_t i = 0;
  for (; i < std::size(kBitNames); ++i) names[i] = {kBitNames[i], static_cast<EskillFlags>(1U << i)};
  for (std::size_t bit = 0; bit < std::size(kSharedNames); ++bit, ++i) {
    names[i] = {kSharedNames[bit], static_cast<EskillFlags>(1U << bit)};
  }
  return names;
}();

constexpr std::optional<EskillFlags> ParseSkillFlag(std::string_view name) {
  for (const auto& [flagName, flag] : kSkillFlagNames) {
    if (flagName == name) return flag;
  }
  return std::nullopt;
}

/// Content writes a set of flags as a list of their names.
void ReadValue(const FieldSource& source, EskillFlags& flags);

}  // namespace orvell
