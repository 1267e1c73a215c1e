/*
 * Makes tweens and sets how they run. Start and FollowPath get a TweenState from the engine's
 * TweenPlayer, put a function into its plan that applies a given progress, and return a Tween, a
 * light handle to that state. The chained setters write to the same plan, and do nothing when the
 * handle has no state. Starting values are read when the tween is made, not when a delay ends. The
 * functions hold their target by reference, so they must not run once it is gone.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_player.h"
#include "engine/core/engine_local.h"

namespace orvell {
namespace {

constexpr int kSamplesPerSegment = 12;

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only shape the bend between them.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = 2.0F * before - 5.0F * from + 4.0F * to - after;
  const Vec2 cube = 3.0F * (from - to) + after - before;
  return from + 0.5F * t * (to - before + t * (square + t * cube));
}

/// Lays the curve out as short straight pieces, with the distance to the end of each.
void LayPath(TweenState& state, Vec2 start, std::span<const Vec2> points) {
  const int last = static_cast<int>(points.size());
  // Indices off either end repeat the end point, which stands in for the missing neighbours of the
  // first and last segments. Without points it is the start throughout, and one segment of zero
  // length is still laid, so FollowPath has pieces to search.
  const auto point = [&](int i) { return i <= 0 || last == 0 ? start : points[std::min(i, last) - 1]; };
  state.path.assign(1, start);
  state.pathLengths.assign(1, 0);
  for (int i = 0; i < std::max(last, 1); ++i) {
    for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerSegment;
      const Vec2 next = CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      state.pathLengths.push_back(state.pathLengths.back() + Distance(state.path.back(), next));
      state.path.push_back(next);
    }
  }
}

}  // namespace

Tween::Tween(TweenState& state) : state(&state) {}

Tween Tween::Eased(Ease ease) const {
  if (state) state->plan.ease = ease;
  return *this;
}

Tween Tween::Eased(const Curve& curve) const {
  // Keeps only the address, so the curve must outlive the tween.
  if (state) state->plan.curve = &curve;
  return *this;
}

Tween Tween::InRealTime() const {
  if (state) state->plan.realTime = true;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  // A delay is elapsed time below zero: half a second sets it to -0.5.
  if (state) state->plan.elapsed = -seconds;
  return *this;
}

Tween Tween::Loop(int times) const {
  // Any negative count means forever, and 0 is raised to 1.
  if (state) state->plan.runs = times < 0 ? kForever : std::max(times, 1);
  return *this;
}

Tween Tween::Yoyo(int times) const {
  if (state) state->plan.yoyo = true;
  return Loop(times);
}

Tween Tween::OnUpdate(Action action) const {
  if (state) state->plan.onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnLoop(Action action) const {
  if (state) state->plan.onLoop = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state) state->plan.onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (state) state->Kill();
}

void Tween::Complete() const {
  if (state) state->Complete();
}

namespace Tweens {

Tween Start(TweenTarget target, float seconds, Callback<void(float)> apply) {
  TweenState& state = EngineLocal<TweenPlayer>().Begin(target, seconds);
  state.plan.apply = std::move(apply);
  return Tween(state);
}

Tween Move(SceneObject& object, Vec2 to, Pace pace) {
  const Vec2 from = object.Position();
  return Between(object, from, to, pace.SecondsFor(Distance(from, to)), [&object](Vec2 at) { object.SetPosition(at); });
}

Tween MoveLocal(SceneObject& object, Vec2 to, Pace pace) {
  const float seconds = pace.SecondsFor(Distance(object.LocalPosition(), to));
  return Between(object, object.LocalPosition(), to, seconds, [&object](Vec2 at) { object.SetLocalPosition(at); });
}

Tween RotateTo(SceneObject& object, float degrees, Pace pace) {
  const float from = object.Rotation();
  // Takes the shorter way round, at most 180 degrees. From 350 to 10 the difference of -340
  // becomes 20, so the angle runs from 350 to 370 and does not swing back.
  const float turn = std::remainder(degrees - from, 360.0F);
  return Between(object, from, from + turn, pace.SecondsFor(std::abs(turn)),
                 [&object](float angle) { object.SetRotation(angle); });
}

Tween RotateBy(SceneObject& object, float degrees, Pace pace) {
  const float from = object.LocalRotation();
  // Not wrapped, so 720 makes two full turns.
  return Between(object, from, from + degrees, pace.SecondsFor(std::abs(degrees)),
                 [&object](float angle) { object.SetLocalRotation(angle); });
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
  return Between(object, object.LocalScale(), to, seconds, [&object](Vec2 scale) { object.SetLocalScale(scale); });
}

Tween FollowPath(SceneObject& object, std::span<const Vec2> points, Pace pace, bool facing) {
  // Begins with no duration because the path is laid in the state itself, and only its length
  // tells how long the tween takes.
  TweenState& state = EngineLocal<TweenPlayer>().Begin(object, 0);
  LayPath(state, object.Position(), points);
  state.plan.duration = pace.SecondsFor(state.pathLengths.back());
  state.plan.apply = [&state, &object, facing](float share) {
    const auto& lengths = state.pathLengths;
    const float distance = share * lengths.back();
    // Finds the piece that holds the distance, which keeps the speed even over pieces of unequal
    // length. With lengths 0, 1, 3 and a distance of 2, `end` is 2 and the object sits 1 unit
    // before that point. The bounds keep `end` between 1 and the last index, so a share outside 0
    // to 1 runs on along the first or last piece.
    const auto end = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, distance) - lengths.begin();
    const Vec2 ahead = Normalized(state.path[end] - state.path[end - 1]);
    object.SetPosition(state.path[end] - ahead * (lengths[end] - distance));
    // A piece of zero length has no direction, so the object keeps the rotation it had.
    if (facing && ahead != Vec2(0)) object.SetRotation(AngleOf(ahead));
  };
  return Tween(state);
}

Tween Jump(SceneObject& object, Vec2 to, float height, int jumps, float seconds) {
  const auto fly = [&object, from = object.Position(), to, height, jumps](float share) {
    const float arc = std::fmod(share * static_cast<float>(jumps), 1.0F);
    // Each arc is a parabola that peaks at `height` halfway: with 2 jumps and a height of 2, a
    // share of 0.25 gives an arc of 0.5 and a lift of 2. At a share of 1 the arc wraps to 0, so it
    // lands exactly on `to`.
    object.SetPosition(Lerp(from, to, share) + Vec2(0, 4 * height * arc * (1 - arc)));
  };
  return Start(object, seconds, fly).Eased(Ease::Linear);
}

Tween Fade(Tinted& target, float alpha, float seconds) {
  return Between(target, target.color.a, alpha, seconds, [&target](float value) { target.color.a = value; });
}

Tween Tint(Tinted& target, Color to, float seconds) {
  // Writes the whole colour, alpha included, so a Fade running on the same target competes with it
  // for the alpha.
  return Start(target, seconds, [&target, from = target.color, to](float t) { target.color = Lerp(from, to, t); });
}

void Kill(TweenTarget target) { EngineLocal<TweenPlayer>().End(target, false); }
void Complete(TweenTarget target) { EngineLocal<TweenPlayer>().End(target, true); }

}  // namespace Tweens
}  // namespace orvell
