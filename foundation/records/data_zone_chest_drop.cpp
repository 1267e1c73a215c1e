/*
 * Sets the rules for the pickup and boss chest tables: full sets of keys, and weights that can be
 * drawn from. Each rule returns its fault as text, and empty text means that the table passes.
 */
#include "foundation/records/data_zone_chest_drop.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "foundation/records/record_checks.h"

namespace orvell {
namespace {

/// Keyed by the pickups' names, each of them there.
template <class Value>
std::string PickupFault(const OrderedMap<std::string, Value>& table) {
  // Unknown names need a pass of their own, since the search for missing pickups below would not
  // notice an extra key.
  for (const auto& entry : table) {
    if (!ParseEnum<EItemInGame>(entry.first)) return fmt::format("has '{}', which is no EItemInGame", entry.first);
  }
  for (const EItemInGame item : EnumValues<EItemInGame>()) {
    if (!table.contains(EnumName(item))) return fmt::format("has no {}", EnumName(item));
  }
  return {};
}

}  // namespace

void ChestDropItemConfig::Describe(Fields& fields) { fields("Quantity", Quantity).NotNegative(); }

void DataZoneChestDrop::Describe(Fields& fields) {
  using RecordChecks::Refuse;
  Refuse(fields("ZoneChestDropData", ZoneChestDropData), [this] { return PickupFault(ZoneChestDropData); });
  Refuse(fields("ZoneChestDropRate", ZoneChestDropRate), [this] {
    // Weights are looked at only once the keys are right, so one fault is reported at a time.
    // Weights 0, 0 and 5 pass; all zeros do not.
    std::string fault = PickupFault(ZoneChestDropRate);
    return fault.empty() ? RecordChecks::WeightFault(ZoneChestDropRate) : fault;
  });
  Refuse(fields("RateChestBoss", RateChestBoss), [this] {
    std::string fault = RecordChecks::Missing(RateChestBoss);
    return fault.empty() ? RecordChecks::WeightFault(RateChestBoss) : fault;
  });
}

}  // namespace orvell
