#pragma once

#include <optional>
#include <string>

#include "engine/time/time.h"

namespace orvell {

/// Reads an instant written as 2027-01-01T12:00:00Z.
std::optional<UtcTime> ParseUtc(const std::string& text);
UtcTime UtcNow();

}  // namespace orvell
