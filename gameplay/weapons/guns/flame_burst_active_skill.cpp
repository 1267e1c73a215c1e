/*
 * Presets the inherited burst's spread, offset and shortest shot time; firing itself is left to
 * the base class.
 */
#include "gameplay/weapons/guns/flame_burst_active_skill.h"

namespace orvell {
namespace {

const Registered<FlameBurstActiveSkill> kFlameBurstActiveSkill;

}  // namespace

FlameBurstActiveSkill::FlameBurstActiveSkill() {
  randomAngle = 10;
  randomOffset = 0.2F;
  minTimeShot = 0.1F;
}

}  // namespace orvell
