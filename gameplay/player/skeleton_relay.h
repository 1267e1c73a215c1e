#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gameplay/player/e_animation_state.h"

namespace orvell {

class Skeleton;

/// What the vehicle's body and gun relays share: the skeleton that they play, the state it is in, and pausing it.
class SkeletonRelay : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Init() = 0;
  virtual void Idle() = 0;
  virtual void Pause();
  virtual void Resume();
  virtual void Shot() = 0;

  Skeleton* skeleton = nullptr;
  EAnimationState State = EAnimationState::None;

 protected:
  /// Plays the animation looping on the track and enters the state, unless it is in that state already.
  void Enter(EAnimationState state, int track, const std::string& animation);
};

}  // namespace orvell
