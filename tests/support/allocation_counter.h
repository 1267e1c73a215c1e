#pragma once

#include <cstdint>

namespace orvell {

/// Counts the allocations of the whole test program through its own `operator new`, so that a test can tell that a
/// stretch of frames allocated nothing.
std::int64_t AllocationsSoFar();

}  // namespace orvell
