#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/ordered_map.h"

// What the records' checks share.
namespace orvell::RecordChecks {

/// The first value of the enumeration that the map lacks, as the fault; empty when it has them all.
template <class E, class Value>
std::string Missing(const OrderedMap<E, Value>& map) {
  for (const E value : EnumValues<E>()) {
    if (!map.contains(value)) return "has no " + std::string(EnumName(value));
  }
  return {};
}

/// A table of weights to draw from: none negative, and one at least positive.
template <class Key, class Weight>
std::string WeightFault(const OrderedMap<Key, Weight>& weights) {
  bool anyPositive = false;
  for (const auto& [key, weight] : weights) {
    if (weight < 0) return "has a negative weight";
    anyPositive = anyPositive || weight > 0;
  }
  return anyPositive ? std::string() : "has no weight above zero";
}

/// Refuses the field just listed with what `fault` finds, if anything. The fault is looked for only once the
/// field is read.
template <class Rule, class Fault>
void Refuse(Rule rule, Fault fault) {
  const std::string what = fault();
  rule.That(what.empty(), what);
}

}  // namespace orvell::RecordChecks
