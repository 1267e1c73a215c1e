#pragma once

namespace orvell {

/// What a vehicle's skeletons play.
enum class EAnimationState { None = 0, Idle = 1, Move = 2 };

}  // namespace orvell
