#include "gameplay/player/base_body_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<BaseBodyAnimation> kBaseBodyAnimation;

}  // namespace

void BaseBodyAnimation::Describe(Fields& fields) {
  fields("skeleton", skeleton);
  fields("animationBodyIdle", animationBodyIdle);
  fields("animationBodyAttack", animationBodyAttack);
  fields("animationBodyMove", animationBodyMove);
}

void BaseBodyAnimation::Init() {
  skeleton->SetAnimation(kTrack, animationBodyIdle, true);
  skeleton->onComplete.Add(*this, [this](int track, const std::string& name) {
    if (track != kTrack || name != animationBodyAttack) return;
    skeleton->SetAnimation(kTrack, State == EAnimationState::Move ? animationBodyMove : animationBodyIdle, true);
  });
}

void BaseBodyAnimation::Idle() {
  if (State == EAnimationState::Idle) return;
  State = EAnimationState::Idle;
  skeleton->SetAnimation(kTrack, animationBodyIdle, true);
}

void BaseBodyAnimation::Move() {
  if (State == EAnimationState::Move) return;
  State = EAnimationState::Move;
  skeleton->SetAnimation(kTrack, animationBodyMove, true);
}

void BaseBodyAnimation::Shot() { skeleton->SetAnimation(kTrack, animationBodyAttack, false); }

void BaseBodyAnimation::Pause() { skeleton->timeScale = 0; }

void BaseBodyAnimation::Resume() { skeleton->timeScale = 1; }

}  // namespace orvell
