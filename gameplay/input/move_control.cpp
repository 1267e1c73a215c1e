/*
 * Passes joystick touches on to the driving code as a stored sample and three callbacks. It hears
 * the joystick only between `RegisterJoyEvent` and `RemoveJoyEvent`, and takes samples only
 * between a touch's start and its end.
 */
#include "gameplay/input/move_control.h"

#include <cmath>

#include "gameplay/input/joy_stick.h"

namespace orvell {

void MoveControl::RegisterJoyEvent() {
  JoyStick::On_JoyTouchStart().Add(*this, [this](JoyData data) { OnTouchStart(data); });
  JoyStick::On_JoyTouching().Add(*this, [this](JoyData data) { OnTouching(data); });
  JoyStick::On_JoyTouchEnd().Add(*this, [this](JoyData data) { OnTouchEnd(data); });
}

void MoveControl::RemoveJoyEvent() {
  JoyStick::On_JoyTouchStart().Remove(*this);
  JoyStick::On_JoyTouching().Remove(*this);
  JoyStick::On_JoyTouchEnd().Remove(*this);
  StartMove = nullptr;
  Moving = nullptr;
  EndMove = nullptr;
}

float MoveControl::Angle() {
  m_JoyData.angle = std::fmod(m_JoyData.angle, 360.0F);
  return m_JoyData.angle;
}

void MoveControl::OnTouchStart(const JoyData& /*data*/) {
  bTouchMove = true;
  if (StartMove) StartMove();
}

void MoveControl::OnTouching(const JoyData& data) {
  // The joystick also raises this after a press that `OnDoubleClick` took, when no touch has
  // started.
  if (!bTouchMove) return;
  m_JoyData = data;
  m_JoyData._moveDirection = {data.direction.x, data.direction.z, 0};
  if (Moving) Moving();
}

void MoveControl::OnTouchEnd(const JoyData& /*data*/) {
  bTouchMove = false;
  // The angle and length stay, so the last heading can still be read after the touch.
  m_JoyData.direction = glm::vec3(0);
  m_JoyData._moveDirection = glm::vec3(0);
  if (EndMove) EndMove();
}

}  // namespace orvell
