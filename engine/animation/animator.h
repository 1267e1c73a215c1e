#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/callback_list.h"
#include "engine/scene/component.h"

namespace orvell {

class Tinted;
class SpriteHolder;

/// Plays one of its named states, each a clip, on the objects below it. It runs after timers and tweens, so what it
/// keys wins over a tween on the same property.
///
///     Animator:
///       realTime: true                   # Screens animate while time stands still.
///       states: {Open: pop_in, Normal: {}, Close: pop_out}
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnEnable() override;
  void OnAnimate() override;
  /// Forgets its state, so that once enabled again it starts over: playing "Open" on a screen shown anew replays it.
  void OnDisable() override;

  /// Switches to the state from its start; playing the state that runs already changes nothing, so a caller may ask
  /// for "Run" every step. An unknown state changes nothing.
  void Play(std::string_view state);
  /// From its start, whatever runs.
  void Replay(std::string_view state);
  bool HasState(std::string_view state) const { return states.Find(state) != nullptr; }

  /// Empty before anything has played.
  const std::string& CurrentState() const { return current != nullptr ? *current : kNone; }
  /// Seconds into the current state.
  float StateTime() const { return time; }
  /// A clip that does not loop has reached its end, and holds its last values.
  bool IsFinished() const { return finished; }

  /// Heard once when a clip that does not loop reaches its end, with the state's name.
  CallbackList<const std::string&> onFinished;

  float speed = 1;
  /// Runs on real time, so that it goes on while the time scale is 0.
  bool realTime = false;

 private:
  struct Binding {
    const ClipTrack* track;
    Handle<SceneObject> object;
    Handle<Tinted> tinted;
    Handle<SpriteHolder> holder;
  };

  static inline const std::string kNone;

  void Start(const std::string& name, const AnimationClip& state);
  void Bind();
  void Apply();

  OrderedMap<std::string, ClipReference> states;
  std::string initial;  ///< Played when enabled; none when empty.

  const std::string* current = nullptr;  ///< The key in `states`, which stays put while handlers play others.
  const AnimationClip* clip = nullptr;
  float time = 0;
  bool finished = false;
  std::vector<Binding> bindings;
};

}  // namespace orvell
