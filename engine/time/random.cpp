/*
 * Turns one 64-bit state, advanced by each draw, into floats, integers and directions, so results
 * depend on the seed and the order of calls.
 */
#include "engine/time/random.h"

#include "engine/core/engine_local.h"

namespace orvell {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The top 24 bits, which a float holds exactly, over the largest 24-bit number, so 1 itself can
// come up.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xffffff; }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the full span of int overflows an int. From -3 to 2 the width is 5,
  // giving -3 to 1.
  const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % width));
}

float RandomStream::Range(float min, float max) { return std::lerp(min, max, Value()); }

Vec2 RandomStream::Direction() { return DirectionOf(Range(0.0F, 360.0F)); }

Vec2 RandomStream::InDisc() {
  const Vec2 direction = Direction();
  // Area grows with the square of the radius; without the root, points would crowd the middle.
  return direction * std::sqrt(Value());
}

RandomStream& Random::Stream() { return EngineLocal<RandomStream>(); }

}  // namespace orvell
