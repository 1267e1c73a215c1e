/*
 * Finds a target around the vehicle's position through Helper, limited by the configured range and
 * layer mask.
 */
#include "gameplay/player/tank_range.h"

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<TankRange> kTankRange;

}  // namespace

void TankRange::Describe(Fields& fields) {
  fields("MaxRangeCheck", MaxRangeCheck).NotNegative();
  fields("layerEnemy", layerEnemy);
}

Enemy* TankRange::GetTarget() const {
  // Null also when what was found is not an Enemy, as the cast then fails.
  return dynamic_cast<Enemy*>(Helper::GetInRangeTarget(Position(), static_cast<float>(MaxRangeCheck), layerEnemy));
}

}  // namespace orvell
