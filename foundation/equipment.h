#pragma once

#include <string>

#include "foundation/records/data_base_equipment.h"

namespace orvell {

/// One owned item: its kind and rarity, and an identity of its own.
class Equipment {
 public:
  /// A new item, with a new identity.
  explicit Equipment(const BaseEquipment& base);
  /// A saved item, which keeps its identity.
  Equipment(const BaseEquipment& base, std::string id) : ID(std::move(id)), EquipmentBase(base) {}

  /// The base id, "/" and a random GUID.
  std::string ID;
  BaseEquipment EquipmentBase;
};

/// A random GUID in its standard text form: 32 lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

}  // namespace orvell
