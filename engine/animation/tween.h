#pragma once

#include <span>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/scene/tinted.h"

namespace orvell {

struct TweenState;

/// Units, or degrees, a second: given in place of a duration.
struct Speed {
  float perSecond;
};

/// A duration in seconds, or a `Speed`.
class Pace {
 public:
  Pace(double seconds) : value(static_cast<float>(seconds)) {}
  Pace(Speed speed) : value(speed.perSecond), isSpeed(true) {}

  float SecondsFor(float distance) const { return isSpeed ? distance / value : value; }

 private:
  float value;
  bool isSpeed = false;
};

/// What a tween belongs to and ends with: an object, or one of its components.
struct TweenTarget {
  TweenTarget(SceneObject& object) : object(object), owner(object) {}
  TweenTarget(Component& component) : object(component.Object()), owner(component) {}

  SceneObject& object;
  const Tracked& owner;
};

/// A handle to a running tween. Once that has ended, every call does nothing. A tween runs once, in scaled time and
/// eased out-quad, unless told otherwise; it goes on while its target is inactive.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(TweenState& state);

  Tween Eased(Ease ease) const;
  /// The curve must outlive the tween, as a field of its target does.
  Tween Eased(const Curve& curve) const;
  Tween InRealTime() const;
  Tween Delayed(float seconds) const;
  /// Runs that many times, each from the start.
  Tween Loop(int times = kForever) const;
  /// Runs that many times, every second one backwards.
  Tween Yoyo(int times = kForever) const;
  /// After each change of the value.
  Tween OnUpdate(Action action) const;
  /// At the end of each run of a loop, the last too.
  Tween OnLoop(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const { return state != nullptr; }
  void Kill() const;
  /// Jumps to the end and calls the completion. An endless loop is only killed.
  void Complete() const;

 private:
  Handle<TweenState> state;
};

/// Each starts from the value at the moment of the call.
namespace Tweens {

/// `apply` gets the eased share, from 0 to 1.
Tween Start(TweenTarget target, float seconds, Callback<void(float)> apply);

template <class T, class Apply>
Tween Between(TweenTarget target, T from, T to, float seconds, Apply apply) {
  return Start(target, seconds, [=](float share) { apply(share == 1 ? to : Lerp(from, to, share)); });
}

/// Through whole numbers.
template <class Whole, class Apply>
Tween Count(TweenTarget target, Whole from, Whole to, float seconds, Apply apply) {
  return Start(target, seconds, [=](float share) {
    apply(share == 1 ? to : static_cast<Whole>(std::round(Lerp<double>(from, to, share))));
  });
}

Tween Move(SceneObject& object, Vec2 to, Pace pace);
Tween MoveLocal(SceneObject& object, Vec2 to, Pace pace);
/// To a rotation in the world, the short way round.
Tween RotateTo(SceneObject& object, float degrees, Pace pace);
/// By any amount, whole turns too.
Tween RotateBy(SceneObject& object, float degrees, Pace pace);
Tween Scale(SceneObject& object, Vec2 to, float seconds);
inline Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
/// Along a Catmull-Rom curve from where it stands through the points, evenly. With `facing`, its +x points ahead.
Tween FollowPath(SceneObject& object, std::span<const Vec2> points, Pace pace, bool facing = false);
/// In `jumps` arcs of that height.
Tween Jump(SceneObject& object, Vec2 to, float height, int jumps, float seconds);
Tween Fade(Tinted& target, float alpha, float seconds);
Tween Tint(Tinted& target, Color to, float seconds);

template <class Text>
Tween FontSize(Text& text, float to, float seconds) {
  return Between(text, text.fontSize, to, seconds, [&text](float size) { text.fontSize = size; });
}

/// Given an object, these reach its components' tweens too.
void Kill(TweenTarget target);
void Complete(TweenTarget target);

}  // namespace Tweens
}  // namespace orvell
