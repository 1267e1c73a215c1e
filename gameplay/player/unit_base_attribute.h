#pragma once

namespace orvell {

/// An attribute with a base amount and three layers of percent (25 stands for 25 %): the permanent layer multiplies
/// the two of the run, which add to each other.
class UnitBaseAttribute {
 public:
  float ValuePercent() const {
    return (1 + ValuePercentGlobal / 100) * (1 + (ValuePercentLocalBase + ValuePercentLocal) / 100);
  }
  float Value() const { return ValueCount * ValuePercent(); }

  void SetValueCount(float value) { ValueCount = value < 0 ? 0 : value; }
  void AddValueCount(float value) { SetValueCount(ValueCount + value); }
  void SetValuePercentGlobal(float value) { ValuePercentGlobal = value; }
  void AddValuePercentGlobal(float value) { ValuePercentGlobal += value; }
  void AddValuePercentLocal(float value) { ValuePercentLocal += value; }

  /// The base amount, never below 0 through the setters.
  float ValueCount = 0;
  /// From permanent upgrades and equipment.
  float ValuePercentGlobal = 0;
  /// From the passive skills of the run.
  float ValuePercentLocal = 0;
  /// From a rule of the run: the berserk bonus of the attack.
  float ValuePercentLocalBase = 0;
};

}  // namespace orvell
