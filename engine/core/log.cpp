#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>

namespace orvell::Log {

// A log that cannot be written (a closed pipe, a full disk) is no reason to stop the game.
void Info(std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }

void Error(std::string_view line) { Info(fmt::format("error: {}", line)); }

}  // namespace orvell::Log
