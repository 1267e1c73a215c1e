#pragma once

namespace orvell {

/// An attribute that only sums what is added to it, in its reader's unit; it has no floor.
class UnitSubAttribute {
 public:
  void AddValue(float value) { Value += value; }

  float Value = 0;
};

}  // namespace orvell
