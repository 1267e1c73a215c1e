#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace orvell {

class CarVisualize;
class MoveControl;

/// Drives the vehicle every physics step along the joystick's direction at the vehicle's speed, whatever how far
/// the knob is pushed, and runs or idles its visual.
class TankMovement : public Component {
 public:
  TankMovement();
  ~TankMovement() override;

  void OnPhysicsStep() override;

  /// At a run's start and at a revival: a new adapter hears the joystick.
  void Init();
  /// At the vehicle's destruction and the run's end.
  void Stop();

  /// A finger is on the joystick.
  bool IsTouching() const;
  /// Degrees.
  float Angle() const;
  Vec2 Direction() const;
  float Length() const;
  /// World units per second.
  static float MoveSpeed();
  static CarVisualize* currentVisual();

  /// None between runs.
  std::unique_ptr<MoveControl> moveControl;
  bool IsInitialize = false;

 private:
  bool IsDriving() const;
  void Drive(CarVisualize* visual);
};

}  // namespace orvell
