#pragma once

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "gameplay/input/joy_data.h"

namespace orvell {

/// Keeps the joystick's latest sample for the vehicle's driving, from a touch's start to its end.
class MoveControl : public Tracked {
 public:
  /// Hears the joystick's touches.
  void RegisterJoyEvent();
  /// Stops hearing them, and forgets its own callbacks.
  void RemoveJoyEvent();

  /// Compass degrees of the sample, 0 up, brought into 0..360.
  float Angle();
  /// The sample's direction: x the horizontal share, y the vertical one.
  glm::vec3 Direction() const { return m_JoyData._moveDirection; }

  /// A touch is in progress.
  bool bTouchMove = false;
  JoyData m_JoyData;
  // Each after the event it is named after.
  Action StartMove;
  Action Moving;
  Action EndMove;

 private:
  void OnTouchStart(const JoyData& data);
  void OnTouching(const JoyData& data);
  void OnTouchEnd(const JoyData& data);
};

}  // namespace orvell
