#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orvell {

/// `events.jsonl`: what the local analytics and attribution services were sent, one JSON object a line, each with
/// the UTC time of the game's clock. Once the file grows past its limit, its older half is dropped.
class EventLog {
 public:
  /// An empty folder keeps nothing.
  EventLog(const std::filesystem::path& folder, std::size_t limitBytes);

  void Append(std::string_view service, std::string_view event, nlohmann::ordered_json parameters);

  const std::filesystem::path& Path() const { return path; }

 private:
  void DropOlderHalf();

  std::filesystem::path path;
  std::size_t limitBytes;
  std::optional<std::size_t> size;  ///< Of the file, once known.
};

}  // namespace orvell
