#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/term.h"
#include "engine/core/ordered_map.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class Checks;
class Fields;

/// One equipment kind at one rarity, shared by every item of it.
struct BaseEquipment {
  void Describe(Fields& fields);

  /// The kind's name, "_" and the rarity's name.
  std::string BaseId() const;

  EBaseEquipment BaseEquipType = EBaseEquipment::Steath_Chip;
  ERarity Rarity = ERarity::Common;
  Term EquipmentName;
  /// The strength of its effect, an amount or a fraction.
  float valueEffect = 0;
  /// True when `valueEffect` is an amount; false when it is a fraction, shown as a percent.
  bool isIntValue = false;
};

/// The catalogue of equipment: every kind at every rarity.
struct DataBaseEquipment {
  void Describe(Fields& fields);
  void Check(Checks& checks) const;

  /// The kind of a saved item id, which is a base id, "/" and the item's own part; empty for an unknown one.
  const BaseEquipment* GetBaseByID(std::string_view id) const;
  /// The kinds of a rarity, in the catalogue's order; new items of that rarity are drawn from them.
  std::vector<const BaseEquipment*> EquipmentOf(ERarity rarity) const;
  /// The weights of the rarities of dropped equipment at the run's level.
  OrderedMap<ERarity, float> GetDropRate(int level) const;

  static constexpr float baseRateDropValue = 1;
  static constexpr float baseRateIncreaseValue = 0.1F;
  static constexpr float baseRateDescreaValue = 4;

  /// By base id.
  OrderedMap<std::string, BaseEquipment> dataEquipment;
};

}  // namespace orvell
