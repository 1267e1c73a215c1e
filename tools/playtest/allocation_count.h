#pragma once

#include <cstdint>

namespace orvell {

/// How many times the program has asked for memory, counted by its replacement of the global `operator new`.
std::uint64_t AllocationCount();

}  // namespace orvell
