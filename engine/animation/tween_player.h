#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace orvell {

struct TweenState : Tracked {
  struct Plan {
    Handle<SceneObject> object;
    Ticket owner;
    float duration = 0;
    double elapsed = 0;  ///< Within the current run; negative during a delay.
    int runs = 1;
    int runsDone = 0;
    bool yoyo = false;
    bool realTime = false;
    Ease ease = Ease::OutQuad;
    const Curve* curve = nullptr;
    Callback<void(float)> apply;
    Action onUpdate;
    Action onLoop;
    Action onComplete;
  };

  using Tracked::Renew;

  void Advance();
  void Complete();
  void Kill();

  Plan plan;
  bool playing = false;
  std::vector<Vec2> path;  ///< Outside the plan, so that its memory serves the next tween too.
  std::vector<float> pathLengths;

 private:
  void Show(float share, int run);
};

/// Advances every tween, and reuses those that have ended.
class TweenPlayer {
 public:
  TweenState& Begin(TweenTarget target, float seconds);
  void Advance();
  void End(TweenTarget target, bool complete);
  int LiveCount() const;

 private:
  std::vector<std::unique_ptr<TweenState>> states;  ///< The first `used` are in the order begun; the rest are spare.
  std::size_t used = 0;
};

}  // namespace orvell
