/*
 * Turns a joystick sample round or points it along a compass angle, leaving `_moveDirection` and
 * `length` as they were.
 */
#include "gameplay/input/joy_data.h"

#include <cmath>

#include "foundation/helper.h"

namespace orvell {

void JoyData::Revert() {
  direction = -direction;
  angle = std::fmod(angle + 180, 360.0F);
}

void JoyData::UpdateDirectionByAngle(float degrees) {
  angle = degrees;
  direction.x = Helper::Sin(degrees);
  direction.z = Helper::Cos(degrees);
}

}  // namespace orvell
