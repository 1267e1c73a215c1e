/*
 * Plays one clip at a time on the objects below the animator. Play and Replay lead to Start, which
 * resets the clock, binds each track to its object and applies the first values at once. OnAnimate
 * then advances the clock and applies the clip again until it finishes. Disabling drops the state
 * and the bindings, so enabling plays the initial state anew.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/tinted.h"
#include "engine/time/time.h"

namespace orvell {
namespace {

const Registered<Animator> kAnimator;

/// `a/b` is the nearest `b` below the nearest `a`; `.` is the object itself.
SceneObject* FindPath(SceneObject& from, std::string_view path) {
  SceneObject* object = &from;
  while (object != nullptr && !path.empty() && path != ".") {
    // For "Panel/Title" the first pass finds Panel and leaves "Title"; the second finds no slash,
    // takes the whole rest and empties the path, which ends the loop.
    const std::size_t slash = path.find('/');
    object = object->Find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return object;
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields("states", states);
  fields("initial", initial);
  fields("speed", speed).NotNegative();
  fields("realTime", realTime);
}

void Animator::Check(Checks& checks) const {
  checks.That(initial.empty() || HasState(initial), "there is no state '" + initial + "'");
  for (const auto& [name, state] : states) {
    for (const auto& [path, track] : state.clip->tracks) {
      checks.That(FindPath(Object(), path) != nullptr,
                  fmt::format("state '{}' keys '{}', which is not there", name, path));
    }
  }
}

void Animator::OnEnable() {
  if (current == nullptr && !initial.empty()) Replay(initial);
}

void Animator::OnDisable() {
  current = nullptr;
  clip = nullptr;
  bindings.clear();
}

void Animator::Play(std::string_view state) {
  if (state != CurrentState()) Replay(state);
}

void Animator::Replay(std::string_view state) {
  for (const auto& [name, reference] : states) {
    // Passes on the map's own key, not the argument, since Start keeps its address in current.
    if (name == state) return Start(name, *reference.clip);
  }
}

void Animator::Start(const std::string& name, const AnimationClip& state) {
  current = &name;
  clip = &state;
  time = 0;
  finished = false;
  Bind();
  Apply();
}

void Animator::Bind() {
  bindings.clear();
  for (const auto& [path, track] : clip->tracks) {
    SceneObject* object = FindPath(Object(), path);
    // A track whose object is not found is skipped. Paths are looked up just once per start, so an
    // object added later is not picked up until the state starts again.
    if (object == nullptr) continue;
    bindings.push_back({&track, object, object->Get<Tinted>(), object->Get<SpriteHolder>()});
  }
}

void Animator::OnAnimate() {
  if (clip == nullptr || finished) return;
  time += (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  const float length = clip->Length();
  if (!clip->loop && time >= length) {
    // Holding the time at the length makes the last Apply land on the end values, however far the
    // frame ran past them.
    time = length;
    finished = true;
  }
  Apply();
  // Raised after Apply, so handlers find the final values in place and may play another state.
  if (finished) onFinished(*current);
}

void Animator::Apply() {
  const float length = clip->Length();
  // A looping clip's time keeps growing and is wrapped here: 5 seconds into a clip of 2 reads the
  // keys at 1.
  const float at = clip->loop && length > 0 ? std::fmod(time, length) : time;
  for (const Binding& binding : bindings) {
    SceneObject* object = binding.object.Get();
    // The handle is empty once its object is gone, and its track is then passed over.
    if (object == nullptr) continue;
    const ClipTrack& track = *binding.track;
    if (!track.position.IsEmpty()) object->SetLocalPosition(track.position.At(at));
    if (!track.rotation.IsEmpty()) object->SetLocalRotation(track.rotation.At(at));
    if (!track.scale.IsEmpty()) object->SetLocalScale(track.scale.At(at));
    if (Tinted* tinted = binding.tinted.Get()) {
      if (!track.color.IsEmpty()) tinted->color = track.color.At(at);
      // Must follow the colour, which brings an alpha of its own that would otherwise replace the
      // keyed one.
      if (!track.alpha.IsEmpty()) tinted->color.a = track.alpha.At(at);
    }
    if (SpriteHolder* holder = binding.holder.Get(); holder != nullptr && !track.sprite.IsEmpty()) {
      holder->sprite = track.sprite.At(at);
    }
    if (!track.active.IsEmpty()) object->SetActive(track.active.At(at));
  }
}

}  // namespace orvell
