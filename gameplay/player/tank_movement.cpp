/*
 * Turns the joystick's state into movement of the vehicle's object, step by step, while a run is
 * playing. Init creates the MoveControl that the queries and Drive read, and Stop removes it; in
 * between runs the queries answer false or zero. The visual is looked up anew on each step and may
 * be null, in which case the vehicle still moves.
 */
#include "gameplay/player/tank_movement.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/input/joy_stick.h"
#include "gameplay/input/move_control.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<TankMovement> kTankMovement;

}  // namespace

TankMovement::TankMovement() = default;
// Defined here, where MoveControl is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TankMovement::~TankMovement() = default;

void TankMovement::Init() {
  IsInitialize = true;
  // A finger held through a revival steers only once it is put down again.
  if (moveControl) moveControl->RemoveJoyEvent();
  moveControl = std::make_unique<MoveControl>();
  moveControl->RegisterJoyEvent();
}

void TankMovement::Stop() {
  // Unregisters before the reset destroys the adapter, so that the joystick's event is not left
  // pointing at it.
  if (moveControl) moveControl->RemoveJoyEvent();
  moveControl.reset();
  IsInitialize = false;
}

bool TankMovement::IsTouching() const { return moveControl && moveControl->bTouchMove; }

float TankMovement::Angle() const { return moveControl ? -moveControl->Angle() : 0; }

Vec2 TankMovement::Direction() const { return moveControl ? Vec2(moveControl->Direction()) : Vec2(0); }

float TankMovement::Length() const { return moveControl ? moveControl->m_JoyData.length : 0; }

float TankMovement::MoveSpeed() { return Player::Instance->MoveSpeed(); }

CarVisualize* TankMovement::currentVisual() {
  return CarController::Instance ? CarController::Instance->CurrentVisual() : nullptr;
}

// IsTouching is true only with a moveControl, which is why Drive may use it unchecked.
bool TankMovement::IsDriving() const { return IsInitialize && GameplayManager::IsPlaying() && IsTouching(); }

void TankMovement::OnPhysicsStep() {
  if (CarController::Instance) CarController::Instance->UpdateGunPos();
  CarVisualize* visual = currentVisual();
  if (IsDriving()) {
    Drive(visual);
  } else if (visual != nullptr && visual->charAnim != nullptr) {
    visual->charAnim->Play("Idle");
  }
}

void TankMovement::Drive(CarVisualize* visual) {
  const Vec2 direction = Vec2(moveControl->Direction());
  // Scaled by the fixed step, not the frame time: at speed 5, direction (1, 0) gives a shift of 5
  // * Time::kStep along x.
  Object().Translate(direction * Time::kStep * MoveSpeed());
  if (visual == nullptr) return;
  if (visual->charAnim != nullptr) visual->charAnim->Play("Run");
  // The art faces left.
  if (visual->iconCar != nullptr) visual->iconCar->flipX = direction.x > 0;
  // A joystick angle of 90 turns the gun to -180, and one of -90 turns it to 0.
  if (visual->pinGun && visual->rotateBase) visual->TurnGun(-90 - moveControl->Angle());
}

}  // namespace orvell
