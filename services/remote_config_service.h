#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/time.h"

namespace orvell {

/// A value of the remote configuration, kept as text and read as the service reads it.
struct ConfigValue {
  std::string text;

  /// "true", "1", "yes", "y" and "on" in any case are true; anything else is false.
  bool AsBool() const;
  /// Zero when the text is no whole number.
  std::int64_t AsLong() const;
  /// Zero when the text is no number.
  double AsDouble() const;
};

/// How a fetch's task ended.
enum class FetchTaskEnd { Completed, Faulted, Cancelled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Unknown;
  UtcTime fetchTime;
  UtcTime throttledEndTime;
};

/// The remote-configuration service. Fetched values take effect once activated; getters read the active ones.
/// Every operation may be called on any thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  /// Values younger than `cacheLifetime` are not asked of the server again. `done` runs on a worker thread.
  virtual void Fetch(std::chrono::seconds cacheLifetime, std::function<void(FetchTaskEnd)> done) = 0;
  virtual FetchInfo Info() const = 0;
  /// Makes the fetched values the active ones. `done` runs on a worker thread, true when something changed.
  virtual void Activate(std::function<void(bool)> done) = 0;
  /// Of the active values; nothing for a key that they lack.
  virtual std::optional<ConfigValue> Get(std::string_view key) const = 0;
};

}  // namespace orvell
