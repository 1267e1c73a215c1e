/*
 * Switches a vehicle body between looping idle and move animations and a single shot, all on one
 * track. A shot therefore replaces the loop, and the listener that `Init` adds has to start the
 * loop again when the shot completes.
 */
#include "gameplay/player/base_body_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<BaseBodyAnimation> kBaseBodyAnimation;

}  // namespace

void BaseBodyAnimation::Describe(Fields& fields) {
  SkeletonRelay::Describe(fields);
  fields("animationBodyIdle", animationBodyIdle);
  fields("animationBodyAttack", animationBodyAttack);
  fields("animationBodyMove", animationBodyMove);
}

void BaseBodyAnimation::Init() {
  skeleton->SetAnimation(kTrack, animationBodyIdle, true);
  skeleton->onComplete.Add(*this, [this](int track, const std::string& name) {
    // The loops share this track, so the name is checked too. `Shot` leaves `State` alone, which
    // is how the right loop is found.
    if (track != kTrack || name != animationBodyAttack) return;
    skeleton->SetAnimation(kTrack, State == EAnimationState::Move ? animationBodyMove : animationBodyIdle, true);
  });
}

void BaseBodyAnimation::Idle() { Enter(EAnimationState::Idle, kTrack, animationBodyIdle); }

void BaseBodyAnimation::Move() { Enter(EAnimationState::Move, kTrack, animationBodyMove); }

void BaseBodyAnimation::Shot() { skeleton->SetAnimation(kTrack, animationBodyAttack, false); }

}  // namespace orvell
