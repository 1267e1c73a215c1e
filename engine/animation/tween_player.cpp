/*
 * Runs tweens out of a pool of states that are filled, stepped and reused. `Begin` writes a new
 * plan into the first spare slot, `Advance` moves the tweens in use forward, and `Complete` or
 * `Kill` ends them. Their callbacks may begin or end other tweens in the middle of a pass, so an
 * ended state keeps its slot and its plan until `Advance` packs the list at its end.
 */
#include "engine/animation/tween_player.h"

#include <algorithm>

#include "engine/time/time.h"

namespace orvell {

void TweenState::Advance() {
  if (!plan.owner.IsValid()) Kill();
  const float delta = plan.realTime ? Time::RealDelta() : Time::Delta();
  if (!playing || delta <= 0) return;
  plan.elapsed += delta;
  // The tolerance lets frames that should add up to the duration end the run despite rounding. One
  // long step can end several runs: a 0.5 s loop given 1.2 s ends two and shows the third at 0.2 /
  // 0.5 = 0.4.
  while (playing && plan.elapsed >= plan.duration - 1e-6) {
    // With `kForever` this never matches, since the left side is at least 1 and `runs` is -1.
    if (plan.runsDone + 1 == plan.runs) {
      Complete();
      return;
    }
    plan.elapsed -= plan.duration;
    if (plan.onLoop) {
      Show(1, plan.runsDone);
      if (playing) plan.onLoop();
    }
    ++plan.runsDone;
    // Nothing is subtracted for a zero duration, so without this an endless loop would never leave
    // the `while`. It does one run per call instead.
    if (plan.duration <= 0) return;
  }
  if (playing && plan.elapsed >= 0) Show(static_cast<float>(plan.elapsed / plan.duration), plan.runsDone);
}

void TweenState::Complete() {
  const bool reachesEnd = playing && plan.runs != Tween::kForever;
  // Killed before the last callbacks, so that handles are already empty in them and a nested
  // `Complete` does nothing. The plan stays readable, because `Kill` leaves it alone.
  Kill();
  if (!reachesEnd || !plan.owner.IsValid()) return;
  Show(1, plan.runs - 1);
  if (plan.onLoop && plan.owner.IsValid()) plan.onLoop();
  if (plan.onComplete && plan.owner.IsValid()) plan.onComplete();
}

void TweenState::Kill() {
  if (!std::exchange(playing, false)) return;
  if (plan.object) --plan.object->tweenCount;
  Renew();
}

void TweenState::Show(float share, int run) {
  // Odd runs are mirrored, so a yoyo of 2 runs ends at share 0, back where it started.
  if (plan.yoyo && run % 2 == 1) share = 1 - share;
  plan.apply(plan.curve != nullptr ? plan.curve->Evaluate(share) : Eased(plan.ease, share));
  if (plan.onUpdate) plan.onUpdate();
}

TweenState& TweenPlayer::Begin(TweenTarget target, float seconds) {
  if (used == states.size()) states.push_back(std::make_unique<TweenState>());
  TweenState& state = *states[used++];
  state.plan = {.object = &target.object, .owner = target.owner.GetTicket(), .duration = seconds > 0 ? seconds : 0};
  state.playing = true;
  ++target.object.tweenCount;
  return state;
}

void TweenPlayer::Advance() {
  // The count is taken beforehand, so tweens begun by a callback first move in the next pass.
  for (std::size_t i = 0, count = used; i < count; ++i) states[i]->Advance();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < used; ++i) {
    // Swapping forward keeps the live tweens in the order begun and leaves the ended ones past
    // `used` for `Begin` to take.
    if (states[i]->playing) std::swap(states[kept++], states[i]);
  }
  used = kept;
}

void TweenPlayer::End(TweenTarget target, bool complete) {
  const bool wholeObject = &target.owner == &target.object;
  for (std::size_t i = 0, count = used; i < count && target.object.tweenCount > 0; ++i) {
    TweenState& state = *states[i];
    if (wholeObject ? state.plan.object != &target.object : state.plan.owner != target.owner.GetTicket()) continue;
    if (complete) {
      state.Complete();
    } else {
      state.Kill();
    }
  }
}

int TweenPlayer::LiveCount() const {
  return static_cast<int>(
      std::ranges::count_if(states, [](const auto& state) { return state->playing && state->plan.owner.IsValid(); }));
}

}  // namespace orvell
