#include "foundation/records/data_vehicle.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "foundation/records/record_checks.h"

namespace orvell {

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
