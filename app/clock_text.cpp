/*
 * Gets UTC instants from text and from the system clock, both cast to the duration of `UtcTime`.
 */
#include "app/clock_text.h"

#include <date/date.h>

#include <sstream>

namespace orvell {

std::optional<UtcTime> ParseUtc(const std::string& text) {
  std::istringstream stream(text);
  date::sys_time<std::chrono::seconds> instant;
  stream >> date::parse("%Y-%m-%dT%H:%M:%SZ", instant);
  // The peek refuses trailing text: "2027-01-01T12:00:00Zx" gives nothing.
  if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return std::chrono::time_point_cast<UtcTime::duration>(instant);
}

UtcTime UtcNow() { return std::chrono::time_point_cast<UtcTime::duration>(std::chrono::system_clock::now()); }

}  // namespace orvell
