/*
 * Loads the equipment catalogue, refuses it unless it is complete and consistently keyed, and
 * answers lookups from it. `BaseId` builds the key from kind and rarity; `Describe` holds each
 * record to it, and `GetBaseByID` relies on it to resolve saved ids.
 */
#include "foundation/records/data_base_equipment.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "foundation/records/record_checks.h"

namespace orvell {

void BaseEquipment::Describe(Fields& fields) {
  fields("BaseEquipType", BaseEquipType).Required();
  fields("Rarity", Rarity).Required();
  fields("EquipmentName", EquipmentName).Required();
  fields("valueEffect", valueEffect).Positive();
  fields("isIntValue", isIntValue);
}

std::string BaseEquipment::BaseId() const { return fmt::format("{}_{}", EnumName(BaseEquipType), EnumName(Rarity)); }

void DataBaseEquipment::Describe(Fields& fields) {
  RecordChecks::Refuse(fields("dataEquipment", dataEquipment), [this] {
    for (const auto& [id, equipment] : dataEquipment) {
      // `GetBaseByID` goes by the key and `EquipmentOf` by the record's own rarity, so the two
      // would disagree over a misfiled record.
      if (equipment.BaseId() != id) return fmt::format("has {} under {}", equipment.BaseId(), id);
    }
    for (const EBaseEquipment kind : EnumValues<EBaseEquipment>()) {
      for (const ERarity rarity : EnumValues<ERarity>()) {
        const std::string id = BaseEquipment{.BaseEquipType = kind, .Rarity = rarity}.BaseId();
        if (!dataEquipment.contains(id)) return "has no " + id;
      }
    }
    return std::string();
  });
}

void DataBaseEquipment::Check(Checks& checks) const {
  // The equipment popup describes each kind with its value.
  for (const EBaseEquipment kind : EnumValues<EBaseEquipment>())
    checks.NeedsText(fmt::format("{}_desc", EnumName(kind)));
}

const BaseEquipment* DataBaseEquipment::GetBaseByID(std::string_view id) const {
  // Without a '/', `find` gives `npos` and the whole id is looked up; "Steath_Chip_Common/7" is
  // cut to "Steath_Chip_Common".
  return dataEquipment.Find(id.substr(0, id.find('/')));
}

std::vector<const BaseEquipment*> DataBaseEquipment::EquipmentOf(ERarity rarity) const {
  std::vector<const BaseEquipment*> kinds;
  for (const auto& [id, equipment] : dataEquipment) {
    // Points into `dataEquipment`, so the result must not outlive the catalogue.
    if (equipment.Rarity == rarity) kinds.push_back(&equipment);
  }
  return kinds;
}

OrderedMap<ERarity, float> DataBaseEquipment::GetDropRate(int level) const {
  OrderedMap<ERarity, float> weights;
  for (const ERarity rarity : EnumValues<ERarity>()) {
    // Not normalised to a sum of 1. At level 10 a rarity of value 0 gets (1 + 1) / (4 * 1) = 0.5,
    // and one of value 1 gets 2 / 8 = 0.25.
    weights[rarity] = (baseRateDropValue + baseRateIncreaseValue * static_cast<float>(level)) /
                      (baseRateDescreaValue * static_cast<float>(static_cast<int>(rarity) + 1));
  }
  return weights;
}

}  // namespace orvell
