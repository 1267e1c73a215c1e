/*
 * Turns one vehicle's configuration into label texts, combining it with the player's upgrade
 * levels and the equipped items, both read from singletons during the call. Nothing is cached and
 * no event is listened to, so Refresh has to run again after a change of vehicle, level or
 * equipment. Both singletons must exist by then.
 */
#include "screens/garage/vehicle_info_panel.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/core/enum_names.h"
#include "engine/ui/text.h"
#include "foundation/equipment.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/records/data_vehicle.h"
#include "screens/garage/popup_equipment_info.h"

namespace orvell {
namespace {

const Registered<VehicleInfoPanel> kVehicleInfoPanel;

/// A value raised by a permanent upgrade of that many levels.
float Upgraded(float value, int levels) {
  // At 5 percent a level, 3 levels turn 200 into 200 * 1.15 = 230, and level 0 leaves the value as
  // it is. The cast comes before the division, which keeps fractions of a percent.
  return value * (1 + static_cast<float>(Player::GlobalUpgrade().GUValueIncreasePerLevel * levels) / 100);
}

}  // namespace

void VehicleInfoPanel::Describe(Fields& fields) {
  fields("textWeapon", textWeapon);
  fields("textHp", textHp);
  fields("textAttack", textAttack);
  fields("textSpeed", textSpeed);
  fields("textEquipment", textEquipment);
}

void VehicleInfoPanel::Refresh(const VehicleConfig& vehicle) {
  const DataPlayer& profile = Player::Instance->playerData;
  textWeapon->SetText(Helper::GetTranslation(fmt::format("{}_name", EnumName(vehicle.LinkedSkill))));
  // The cast drops the fraction, so 230.9 shows as 230.
  textHp->SetText(std::to_string(static_cast<int>(Upgraded(vehicle.GetCarHp(), profile.GlobalHpIncreaseLevel))));
  textAttack->SetText(
      std::to_string(static_cast<int>(Upgraded(vehicle.GetCarDamage(), profile.GlobalAttackIncreaseLevel))));

  const EquipmentController& inventory = *EquipmentController::Instance;
  // Percentages are summed before they are applied: two tires of 10 give a factor of 1.2, not
  // 1.21.
  float speedPercent = 0;
  for (const auto& item : inventory.lstEquiped) {
    if (item->EquipmentBase.BaseEquipType == EBaseEquipment::High_Tech_Tire)
      speedPercent += item->EquipmentBase.valueEffect;
  }
  textSpeed->SetText(fmt::format("{:.1f}", vehicle.BaseMoveSpeed * (1 + speedPercent / 100)));
  // Returning here keeps front() below from being called on an empty list.
  if (inventory.lstEquiped.empty()) {
    textEquipment->SetText(Helper::GetTranslation("lb_no_equipment"));
    return;
  }
  const BaseEquipment& base = inventory.lstEquiped.front()->EquipmentBase;
  textEquipment->SetText(fmt::format("{}: {}", base.EquipmentName.Text(), PopupEquipmentInfo::Description(base)));
}

}  // namespace orvell
