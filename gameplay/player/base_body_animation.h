#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gameplay/player/e_animation_state.h"

namespace orvell {

class Skeleton;

/// Plays a vehicle body's skeleton: idle or moving, looping, and a shot that returns to what was playing.
class BaseBodyAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Init();
  virtual void Idle();
  virtual void Pause();
  virtual void Resume();
  virtual void Move();
  virtual void Shot();

  Skeleton* skeleton = nullptr;
  EAnimationState State = EAnimationState::None;
  std::string animationBodyIdle = "Idle";
  std::string animationBodyAttack = "Attack";
  std::string animationBodyMove = "Move";

 protected:
  /// The track that the body plays on.
  static constexpr int kTrack = 1;
};

}  // namespace orvell
