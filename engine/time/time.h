#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/engine_local.h"

namespace orvell {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// What the engine advances each frame. The game reads it through `Time`.
struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  double unstepped = 0;  ///< Scaled seconds that no physics step has covered yet.
  std::int64_t frame = 0;
  UtcTime utc;
};

/// All in seconds. Scaled time is real time times the scale, and stands still while the application is paused.
namespace Time {

inline constexpr float kStep = 0.02F;

/// Of this frame; inside a physics step, of the step.
inline float Delta() { return EngineLocal<Clock>().delta; }
inline float RealDelta() { return EngineLocal<Clock>().realDelta; }
inline double Now() { return EngineLocal<Clock>().now; }
inline double RealNow() { return EngineLocal<Clock>().realNow; }
inline std::int64_t FrameCount() { return EngineLocal<Clock>().frame; }
inline float Scale() { return EngineLocal<Clock>().scale; }
inline void SetScale(float scale) { EngineLocal<Clock>().scale = scale; }
inline UtcTime Utc() { return EngineLocal<Clock>().utc; }

}  // namespace Time
}  // namespace orvell
