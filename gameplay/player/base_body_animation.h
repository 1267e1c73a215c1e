#pragma once

#include <string>

#include "gameplay/player/skeleton_relay.h"

namespace orvell {

/// Plays a vehicle body's skeleton: idle or moving, looping, and a shot that returns to what was playing.
class BaseBodyAnimation : public SkeletonRelay {
 public:
  void Describe(Fields& fields) override;

  void Init() override;
  void Idle() override;
  virtual void Move();
  void Shot() override;

  std::string animationBodyIdle = "Idle";
  std::string animationBodyAttack = "Attack";
  std::string animationBodyMove = "Move";

 protected:
  /// The track that the body plays on.
  static constexpr int kTrack = 1;
};

}  // namespace orvell
