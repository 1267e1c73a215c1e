/*
 * Fans the vehicle's animation calls out to a body relay and a gun relay, either of which may be
 * missing and is then skipped. SetBody and SetWeapon load a model into a skeleton, then find or
 * add the relay beside it and initialise it. isMoving remembers between calls that a move has
 * already been passed on.
 */
#include "gameplay/player/tank_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"
#include "gameplay/player/base_body_animation.h"
#include "gameplay/player/base_gun_animation.h"

namespace orvell {
namespace {

const Registered<TankAnimation> kTankAnimation;

/// The relay on the skeleton's object, made the first time: a second one would fight the first over the tracks.
template <class Relay>
Relay& RelayOf(Skeleton& skeleton) {
  Relay* relay = skeleton.Object().Get<Relay>();
  if (relay == nullptr) relay = &skeleton.Object().Add<Relay>();
  // Set on a found relay as well as a new one, since Init and the animations work through this
  // pointer.
  relay->skeleton = &skeleton;
  return *relay;
}

}  // namespace

void TankAnimation::Describe(Fields& fields) {
  fields("spineBody", spineBody);
  fields("spineGun", spineGun).Optional();
  fields("baseBodyAnimation", baseBodyAnimation);
  fields("baseGunAnimation", baseGunAnimation).Optional();
}

void TankAnimation::Init() {
  if (baseBodyAnimation) baseBodyAnimation->Init();
  State = EAnimationState::None;
  isMoving = false;
}

void TankAnimation::Shot() {
  if (baseBodyAnimation) baseBodyAnimation->Shot();
  if (baseGunAnimation) baseGunAnimation->Shot();
}

void TankAnimation::Moving() {
  // Repeated calls reach the body once: the next Move is passed on only after Idle or Init clears
  // isMoving.
  if (!isMoving && baseBodyAnimation) baseBodyAnimation->Move();
  isMoving = true;
}

void TankAnimation::Idle() {
  isMoving = false;
  if (baseBodyAnimation) baseBodyAnimation->Idle();
  if (baseGunAnimation) baseGunAnimation->Idle();
}

void TankAnimation::Pause() {
  if (baseBodyAnimation) baseBodyAnimation->Pause();
  if (baseGunAnimation) baseGunAnimation->Pause();
}

void TankAnimation::Resume() {
  if (baseBodyAnimation) baseBodyAnimation->Resume();
  if (baseGunAnimation) baseGunAnimation->Resume();
}

void TankAnimation::SetBody(const SkeletonModel& data) {
  spineBody->SetModel(data);
  baseBodyAnimation = &RelayOf<BaseBodyAnimation>(*spineBody);
  baseBodyAnimation->Init();
}

void TankAnimation::SetWeapon(const SkeletonModel& data, std::string_view baseIDWeapon) {
  // The gun skeleton is optional in Describe, so a vehicle without one ignores the weapon.
  if (spineGun == nullptr) return;
  spineGun->SetModel(data);
  if (baseIDWeapon != "Rocket Launcher") baseGunAnimation = &RelayOf<BaseGunAnimation>(*spineGun);
  if (baseGunAnimation) baseGunAnimation->Init();
}

}  // namespace orvell
