#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace orvell {

/// A seeded stream that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Bits();
  /// From 0 to 1, both included.
  float Value();
  /// `max` is excluded; an empty range gives `min`.
  int Range(int min, int max);
  /// Both ends are included.
  float Range(float min, float max);
  Vec2 Direction();
  /// Evenly spread over the disc of radius 1.
  Vec2 InDisc();

 private:
  std::uint64_t state;
};

/// The game's own stream.
namespace Random {

RandomStream& Stream();
inline float Value() { return Stream().Value(); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline Vec2 Direction() { return Stream().Direction(); }
inline Vec2 InDisc() { return Stream().InDisc(); }

/// One of a list that is not empty.
auto& Pick(auto& list) { return list[Range(0, static_cast<int>(list.size()))]; }

}  // namespace Random
}  // namespace orvell
