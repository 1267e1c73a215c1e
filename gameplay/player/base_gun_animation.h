#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gameplay/player/e_animation_state.h"

namespace orvell {

class Skeleton;

/// Plays a vehicle gun's skeleton: idle, and a shot that returns to idle.
class BaseGunAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Init();
  virtual void Idle();
  virtual void Pause();
  virtual void Resume();
  virtual void Shot();
  /// The names of the gun's animations.
  virtual void InitAnimationName();

  Skeleton* skeleton = nullptr;
  EAnimationState State = EAnimationState::None;
  std::string animationGunAttack = "Attack";
  std::string animationGunIdle = "idle";

 protected:
  // The shot plays on its own track, over the idle one.
  static constexpr int kIdleTrack = 1;
  static constexpr int kShotTrack = 0;
};

}  // namespace orvell
