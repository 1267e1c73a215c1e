/*
 * Keeps stepped positions apart from the blended one on show, through a shared list of the enabled
 * movers that `BeforeStep` and `AfterSteps` walk.
 */
#include "engine/scene/step_motion.h"

#include "engine/core/engine_local.h"

namespace orvell {
namespace {

const Registered<StepMotion> kStepMotion;

auto& Movers() { return EngineLocal<std::vector<StepMotion*>>(); }

}  // namespace

void StepMotion::BeforeStep() {
  for (StepMotion* mover : Movers()) {
    mover->Settle();
    mover->Object().SetLocalPosition(mover->current);
    mover->previous = mover->current;
    mover->stepping = true;
  }
}

void StepMotion::AfterSteps(float share) {
  for (StepMotion* mover : Movers()) {
    mover->Settle();
    mover->stepping = false;
    // With steps at 0 and 10 and a share of 0.25, it shows 2.5.
    mover->shown = Lerp(mover->previous, mover->current, share);
    mover->Object().SetLocalPosition(mover->shown);
  }
}

void StepMotion::OnEnable() {
  Movers().push_back(this);
  previous = current = shown = Object().LocalPosition();
  stepping = false;
}

void StepMotion::OnDisable() { std::erase(Movers(), this); }

void StepMotion::Settle() {
  const Vec2 actual = Object().LocalPosition();
  if (stepping) {
    current = actual;
  } else if (actual != shown) {
    // Something else moved it since it was last shown, so blending restarts from there.
    previous = current = actual;
  }
}

}  // namespace orvell
