#pragma once

#include <string>

#include "gameplay/player/skeleton_relay.h"

namespace orvell {

/// Plays a vehicle gun's skeleton: idle, and a shot that returns to idle.
class BaseGunAnimation : public SkeletonRelay {
 public:
  void Init() override;
  void Idle() override;
  void Shot() override;
  /// The names of the gun's animations.
  virtual void InitAnimationName();

  std::string animationGunAttack = "Attack";
  std::string animationGunIdle = "idle";

 protected:
  // The shot plays on its own track, over the idle one.
  static constexpr int kIdleTrack = 1;
  static constexpr int kShotTrack = 0;
};

}  // namespace orvell
