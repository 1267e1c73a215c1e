/*
 * Appends each event as one JSON line and keeps a running byte count, so that the file is measured
 * once rather than at every write. When a write takes the count past the limit, the newest lines
 * are copied to a second file, which then replaces the first. A failed write or replacement clears
 * the count, and the next append measures the file again.
 */
#include "services/standins/event_log.h"

#include <date/date.h>
#include <fmt/core.h>

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace orvell {

EventLog::EventLog(const std::filesystem::path& folder, std::size_t limitBytes)
    : path(folder.empty() ? std::filesystem::path() : folder / "events.jsonl"), limitBytes(limitBytes) {}

void EventLog::Append(std::string_view service, std::string_view event, nlohmann::ordered_json parameters) {
  if (path.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = date::format("%FT%TZ", date::floor<std::chrono::milliseconds>(Time::Utc()));
  line["service"] = service;
  line["event"] = event;
  line["parameters"] = std::move(parameters);
  // Texts from outside may hold any bytes; they are written escaped, never as broken lines.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  // A file that cannot be measured, such as one that is not there yet, counts as empty.
  if (!size) {
    std::error_code error;
    const auto found = std::filesystem::file_size(path, error);
    size = error ? 0 : static_cast<std::size_t>(found);
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << text;
  if (!out) {
    Log::Error(fmt::format("{} cannot be written", path.filename().string()));
    size.reset();
    return;
  }
  *size += text.size();
  if (*size > limitBytes) {
    // Closing flushes the line just written, so that DropOlderHalf finds it when it reads the file
    // back.
    out.close();
    DropOlderHalf();
  }
}

void EventLog::DropOlderHalf() {
  std::vector<std::string> lines;
  {
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  }
  // The newest lines that fill half the limit at most stay.
  std::size_t kept = 0;
  // Counted back from the end, newlines included: with a limit of 1000, lines of 199 bytes leave
  // two (400), as a third would make 600. A newest line longer than half the limit leaves nothing.
  std::size_t first = lines.size();
  while (first > 0 && kept + lines[first - 1].size() + 1 <= limitBytes / 2) kept += lines[--first].size() + 1;
  // The old log stays whole under its own name until the rename puts the shortened one in its
  // place.
  const std::filesystem::path fresh = path.string() + ".new";
  {
    std::ofstream out(fresh, std::ios::trunc | std::ios::binary);
    for (std::size_t i = first; i < lines.size(); ++i) out << lines[i] << '\n';
  }
  std::error_code error;
  std::filesystem::rename(fresh, path, error);
  if (error) Log::Error(fmt::format("{} cannot be shortened: {}", path.filename().string(), error.message()));
  size = error ? std::optional<std::size_t>() : std::optional<std::size_t>(kept);
}

}  // namespace orvell
