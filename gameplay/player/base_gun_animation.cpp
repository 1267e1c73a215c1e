#include "gameplay/player/base_gun_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<BaseGunAnimation> kBaseGunAnimation;

}  // namespace

void BaseGunAnimation::Describe(Fields& fields) { fields("skeleton", skeleton); }

void BaseGunAnimation::InitAnimationName() {
  animationGunAttack = "Attack";
  animationGunIdle = "idle";
}

void BaseGunAnimation::Init() {
  InitAnimationName();
  skeleton->SetAnimation(kIdleTrack, animationGunIdle, true);
  skeleton->onComplete.Add(*this, [this](int track, const std::string& name) {
    if (track == kShotTrack && name == animationGunAttack) skeleton->SetAnimation(kShotTrack, animationGunIdle, true);
  });
}

void BaseGunAnimation::Idle() {
  if (State == EAnimationState::Idle) return;
  State = EAnimationState::Idle;
  skeleton->SetAnimation(kIdleTrack, animationGunIdle, true);
}

void BaseGunAnimation::Shot() { skeleton->SetAnimation(kShotTrack, animationGunAttack, false); }

void BaseGunAnimation::Pause() { skeleton->timeScale = 0; }

void BaseGunAnimation::Resume() { skeleton->timeScale = 1; }

}  // namespace orvell
