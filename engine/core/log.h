#pragma once

#include <string_view>

/// The engine's log: one line a call on standard error. Safe on any thread.
namespace orvell::Log {

void Info(std::string_view line);
void Error(std::string_view line);

}  // namespace orvell::Log
