#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class Fields;

struct ChestDropItemConfig {
  void Describe(Fields& fields);

  /// What the pickup gives: coins, or percent of the maximum hit points for a heal.
  int Quantity = 0;
};

/// The pickups' amounts, what a breakable chest drops and how likely each boss chest tier is.
struct DataZoneChestDrop {
  void Describe(Fields& fields);

  /// By pickup name.
  OrderedMap<std::string, ChestDropItemConfig> ZoneChestDropData;
  /// By pickup name, the weight of its drop from a breakable chest.
  OrderedMap<std::string, int> ZoneChestDropRate;
  OrderedMap<TypeChest, int> RateChestBoss;
};

}  // namespace orvell
