/*
 * Loops a gun's idle animation on one track and plays shots on another, where a completed shot
 * gives way to the idle loop.
 */
#include "gameplay/player/base_gun_animation.h"

#include "engine/animation/skeleton.h"

namespace orvell {
namespace {

const Registered<BaseGunAnimation> kBaseGunAnimation;

}  // namespace

void BaseGunAnimation::InitAnimationName() {
  animationGunAttack = "Attack";
  animationGunIdle = "idle";
}

void BaseGunAnimation::Init() {
  // Must come first: the lines below use the names, and a subclass can override them here.
  InitAnimationName();
  skeleton->SetAnimation(kIdleTrack, animationGunIdle, true);
  skeleton->onComplete.Add(*this, [this](int track, const std::string& name) {
    if (track == kShotTrack && name == animationGunAttack) skeleton->SetAnimation(kShotTrack, animationGunIdle, true);
  });
}

void BaseGunAnimation::Idle() { Enter(EAnimationState::Idle, kIdleTrack, animationGunIdle); }

void BaseGunAnimation::Shot() { skeleton->SetAnimation(kShotTrack, animationGunAttack, false); }

}  // namespace orvell
