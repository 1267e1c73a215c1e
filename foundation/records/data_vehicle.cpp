/*
 * Works out a vehicle's hit points and attack from its base numbers, its level in the profile and
 * the equipped items, and sets the rules that vehicle content must meet. Both getters share one
 * formula and differ only in the base value and the equipment kind they pass. Nothing is cached:
 * the player, the global upgrades and the equipment controller are read at each call, so those
 * instances must exist first.
 */
#include "foundation/records/data_vehicle.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "foundation/equipment_controller.h"
#include "foundation/player.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/records/record_checks.h"

namespace orvell {
namespace {

/// `base` grown by every level above the first, each adding its percent to the last, then by the share that the
/// equipped items of `kind` add, each a fraction.
float AtLevel(float base, EVehicleType type, EBaseEquipment kind) {
  const DataPlayer& data = Player::Instance->playerData;
  const float perLevel = 1 + static_cast<float>(Player::GlobalUpgrade().CarValueIncreasePerLevel) / 100;
  float value = base;
  // No upgrade table, or no entry for the vehicle, counts as level 1 and leaves the base as it is.
  // At 10 percent a level, level 3 multiplies twice: 100 becomes 110, then 121.
  if (const int* level = data.vehicleUpgrades ? data.vehicleUpgrades->Find(type) : nullptr) {
    for (int l = 2; l <= *level; ++l) value *= perLevel;
  }
  float share = 0;
  for (const auto& item : EquipmentController::Instance->lstEquiped) {
    // Shares are summed before they multiply, so two items of 0.1 give a factor of 1.2, not 1.21.
    if (item->EquipmentBase.BaseEquipType == kind) share += item->EquipmentBase.valueEffect;
  }
  return value * (1 + share);
}

}  // namespace

float VehicleConfig::GetCarHp() const { return AtLevel(BaseHp, VehicleType, EBaseEquipment::Riot_Shield); }

float VehicleConfig::GetCarDamage() const { return AtLevel(BaseAttack, VehicleType, EBaseEquipment::Attack_Engine); }

void VehicleConfig::Describe(Fields& fields) {
  fields("VehicleType", VehicleType).Required();
  fields("LinkedSkill", LinkedSkill);
  fields("UnlockType", UnlockType);
  fields("ValueUnlock", ValueUnlock).NotNegative();
  fields("BaseHp", BaseHp).Positive();
  fields("BaseAttack", BaseAttack).Positive();
  fields("BaseMoveSpeed", BaseMoveSpeed).Positive();
  fields("nameCar", nameCar).Required();
}

void DataVehicle::Describe(Fields& fields) {
  // The key must match the config's own type, because the level lookup goes by that type and not
  // by the key.
  RecordChecks::Refuse(fields("VehicleDict", VehicleDict), [this] {
    for (const auto& [type, config] : VehicleDict) {
      if (config.VehicleType != type)
        return fmt::format("has {} under {}", EnumName(config.VehicleType), EnumName(type));
    }
    return RecordChecks::Missing(VehicleDict);
  });
  fields("CarVisualizeDict", CarVisualizeDict);
}

void DataVehicle::Check(Checks& checks) const {
  // The garage words the unlock conditions with these.
  for (const std::string_view term :
       {"desc_condition_count_kill", "desc_condition_count_coin", "desc_condition_count_level"}) {
    checks.NeedsText(term);
  }
  for (const auto& [type, visual] : CarVisualizeDict) checks.NeedsTemplate(visual);
}

}  // namespace orvell
