#pragma once

#include <string>

#include "engine/content/term.h"
#include "engine/core/ordered_map.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class Checks;
class Fields;

struct VehicleConfig {
  void Describe(Fields& fields);
  void CoppyTo(VehicleConfig& other) const { other = *this; }

  /// Hit points and attack at the vehicle's level in the profile, with the equipped item's share.
  float GetCarHp() const;
  float GetCarDamage() const;

  EVehicleType VehicleType = EVehicleType::Machine_Gun_Vehicle;
  /// The vehicle's own weapon, given at the start of every run.
  EActiveSkill LinkedSkill = EActiveSkill::Machine_Gun;
  EUnlockType UnlockType = EUnlockType::Coin;
  /// The price, or the count that unlocks it.
  int ValueUnlock = 0;
  float BaseHp = 0;
  float BaseAttack = 0;
  /// World units per second.
  float BaseMoveSpeed = 0;
  Term nameCar;
};

/// Every vehicle; the order of `VehicleDict` is the garage's.
struct DataVehicle {
  void Describe(Fields& fields);
  void Check(Checks& checks) const;

  OrderedMap<EVehicleType, VehicleConfig> VehicleDict;
  /// The name of the template of each vehicle's visual.
  OrderedMap<EVehicleType, std::string> CarVisualizeDict;
};

}  // namespace orvell
