#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/geometry.h"

namespace orvell {

/// One value at one time of a clip. `ease` shapes the way into it from the key before.
template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

/// Values at times, in seconds from the start of a clip. Numbers, points and colours glide from key to key; anything
/// else (a sprite, a flag, a name) changes at its key. Before the first key and after the last, those hold.
///
/// Content writes one key as `[time, value]`, or `[time, value, OutBack]` to ease into it: `[[0, 0.6], [0.2, 1]]`.
template <class T>
class Keyframes {
 public:
  static constexpr bool kGlides = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

  bool IsEmpty() const { return keys.empty(); }
  float End() const { return keys.empty() ? 0 : keys.back().time; }

  /// Not to be asked of an empty list. What changes at its key is given by reference, so that reading it costs
  /// nothing.
  std::conditional_t<kGlides, T, const T&> At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<T>& before = *(next - 1);
    if constexpr (kGlides) {
      const float span = next->time - before.time;
      return Lerp(before.value, next->value, Eased(next->ease, (time - before.time) / span));
    } else {
      return before.value;
    }
  }

  /// The keys in [from, to): for moments of a clip that must happen once per pass, the one at its start too.
  auto Between(float from, float to) const {
    const auto first = std::ranges::lower_bound(keys, from, {}, &Keyframe<T>::time);
    const auto last = std::ranges::lower_bound(keys, to, {}, &Keyframe<T>::time);
    return std::span<const Keyframe<T>>(first, last);
  }

  std::vector<Keyframe<T>> keys;
};

namespace detail {
/// Fails unless `node` is a list of two or three items, and gives its items.
const std::vector<ContentNode>& KeyItems(const ContentNode& node);
}  // namespace detail

template <class T>
void ReadValue(const FieldSource& source, Keyframes<T>& frames) {
  frames.keys.clear();
  for (const ContentNode& item : source.node.Items()) {
    const std::vector<ContentNode>& parts = detail::KeyItems(item);
    Keyframe<T>& key = frames.keys.emplace_back();
    ReadValue(source.At(parts[0]), key.time);
    ReadValue(source.At(parts[1]), key.value);
    if (parts.size() == 3) ReadValue(source.At(parts[2]), key.ease);
    if (key.time < 0) parts[0].Fail("a key's time must not be negative");
    if (frames.keys.size() > 1 && key.time <= frames.keys[frames.keys.size() - 2].time) {
      parts[0].Fail("keys must come in rising time");
    }
  }
}

}  // namespace orvell
