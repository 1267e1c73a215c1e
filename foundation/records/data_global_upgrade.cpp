/*
 * Derives experience needs and coin costs from a level and the loaded factors.
 */
#include "foundation/records/data_global_upgrade.h"

#include <cmath>

#include "engine/content/fields.h"

namespace orvell {

void DataGlobalUpgrade::Describe(Fields& fields) {
  fields("nextLevelExpMultiple", nextLevelExpMultiple).Positive();
  fields("GUValueIncreasePerLevel", GUValueIncreasePerLevel).NotNegative();
  fields("GUCostMultiple", GUCostMultiple).Positive();
  fields("CarValueIncreasePerLevel", CarValueIncreasePerLevel).NotNegative();
  fields("CarCostMultiple", CarCostMultiple).Positive();
}

float DataGlobalUpgrade::GetNextLevelExp(float currentLevelExp, int currentLevel) const {
  // The cast keeps the fraction for `ceil`: with a multiple of 10, levels 1 to 10 add 10 and level
  // 11 adds 20.
  return currentLevelExp + std::ceil(static_cast<float>(currentLevel) / 10) * nextLevelExpMultiple;
}

// The + 1 gives level 0 a price: 1000 with the default factor.
int DataGlobalUpgrade::GetGlobalUpgradeCost(int currentLevel) const { return GUCostMultiple * (currentLevel + 1); }

int DataGlobalUpgrade::GetCarUpgradeCost(int currentLevel) const { return currentLevel * CarCostMultiple; }

}  // namespace orvell
