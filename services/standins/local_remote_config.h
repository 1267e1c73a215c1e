#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/handle.h"
#include "engine/time/disposables.h"
#include "services/remote_config_service.h"
#include "services/standins/worker_threads.h"

namespace orvell {

/// The remote configuration of the local build: a fetch reads `remote_config.json` in the data folder, one object
/// of keys and values, on a worker thread. A missing or malformed file is a failed fetch.
class LocalRemoteConfig : public RemoteConfigService, private Tracked {
 public:
  using Values = std::map<std::string, ConfigValue, std::less<>>;

  /// The values of the file's text, or nothing, with the reason in `problem`, when it is no JSON object of texts,
  /// numbers and booleans.
  static std::optional<Values> Parse(std::string_view text, std::string& problem);

  /// `fetchSeconds` of real time pass before a fetch reads the file.
  LocalRemoteConfig(const std::filesystem::path& folder, double fetchSeconds);

  /// On the main thread only; the rest on any.
  void Fetch(std::chrono::seconds cacheLifetime, std::function<void(FetchTaskEnd)> done) override;
  FetchInfo Info() const override;
  void Activate(std::function<void(bool)> done) override;
  std::optional<ConfigValue> Get(std::string_view key) const override;

  /// Lets the answers that worker threads are giving arrive.
  void Settle() { workers.JoinAll(); }

 private:
  /// On a worker thread.
  void Read(std::chrono::seconds cacheLifetime, UtcTime now, const std::function<void(FetchTaskEnd)>& done);

  const std::filesystem::path path;
  const double fetchSeconds;
  Disposables timers{*this};
  mutable std::mutex mutex;
  std::optional<Values> pending;  ///< Fetched and not yet activated.
  Values active;
  FetchInfo info;
  std::optional<UtcTime> lastSuccess;
  WorkerThreads workers;  ///< Last, so that they are joined before the rest goes.
};

}  // namespace orvell
