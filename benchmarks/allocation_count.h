#pragma once

#include <cstdint>

namespace orvell {

/// How many times the program has allocated so far: this program replaces the global `operator new` to count.
std::uint64_t AllocationCount();

}  // namespace orvell
