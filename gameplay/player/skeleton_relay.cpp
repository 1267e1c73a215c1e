/*
 * Plays animations on one skeleton and pauses it by setting its time scale; skeleton must be set
 * before any call but Describe.
 */
#include "gameplay/player/skeleton_relay.h"

#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"

namespace orvell {

void SkeletonRelay::Describe(Fields& fields) { fields("skeleton", skeleton); }

void SkeletonRelay::Pause() { skeleton->timeScale = 0; }

void SkeletonRelay::Resume() { skeleton->timeScale = 1; }

void SkeletonRelay::Enter(EAnimationState state, int track, const std::string& animation) {
  // Only the state is compared: the same state with another track or animation changes nothing.
  if (State == state) return;
  State = state;
  skeleton->SetAnimation(track, animation, true);
}

}  // namespace orvell
