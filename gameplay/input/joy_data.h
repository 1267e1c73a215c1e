#pragma once

#include <glm/vec3.hpp>

namespace orvell {

/// One sample of the joystick: where the finger points from the base.
struct JoyData {
  /// Turns it the other way round.
  void Revert();
  /// Points it along a compass angle in degrees: 0 up, 90 right.
  void UpdateDirectionByAngle(float degrees);

  /// x is the horizontal share and z the vertical one; y stays 0.
  glm::vec3 direction{0};
  /// The same shares as x and y, for driving.
  glm::vec3 _moveDirection{0};
  /// Compass degrees: 0 up, 90 right.
  float angle = 0;
  /// Canvas units from the base's centre to the finger.
  float length = 0;
};

}  // namespace orvell
