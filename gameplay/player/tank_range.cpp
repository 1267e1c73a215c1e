#include "gameplay/player/tank_range.h"

#include "engine/content/fields.h"
#include "foundation/helper.h"

namespace orvell {
namespace {

const Registered<TankRange> kTankRange;

}  // namespace

void TankRange::Describe(Fields& fields) {
  fields("MaxRangeCheck", MaxRangeCheck).NotNegative();
  fields("layerEnemy", layerEnemy);
}

Enemy* TankRange::GetTarget() const { return Helper::GetInRangeTarget(Position(), MaxRangeCheck, layerEnemy); }

}  // namespace orvell
