#pragma once

namespace orvell {

class Fields;

/// The factors of the permanent upgrades, the vehicle upgrades and the experience per level.
struct DataGlobalUpgrade {
  void Describe(Fields& fields);

  /// The experience that the next level needs: more by `nextLevelExpMultiple` every ten levels.
  float GetNextLevelExp(float currentLevelExp, int currentLevel) const;
  /// Coins for the next level of a permanent upgrade.
  int GetGlobalUpgradeCost(int currentLevel) const;
  /// Coins for the next vehicle upgrade; a vehicle starts at level 1.
  int GetCarUpgradeCost(int currentLevel) const;

  float nextLevelExpMultiple = 10;
  int GUValueIncreasePerLevel = 10;  ///< Percent a level of a permanent upgrade adds.
  int GUCostMultiple = 1000;
  int CarValueIncreasePerLevel = 10;  ///< Percent a vehicle level adds.
  int CarCostMultiple = 2000;
};

}  // namespace orvell
