/*
 * Serves configuration values from a JSON file the way a remote service would: fetch, activate,
 * then read. Fetch waits on a timer and hands Read to a worker thread, which parses the file and
 * parks the result in `pending`. Get sees only `active`, so new values show once Activate has
 * moved them over. The mutex guards both sets and the fetch status, which the worker and the
 * callers share.
 */
#include "services/standins/local_remote_config.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace orvell {
namespace {

/// The file's values as texts, or nothing when it is no object of texts, numbers and booleans.
std::optional<LocalRemoteConfig::Values> ValuesOf(const nlohmann::json& file, std::string& problem) {
  if (!file.is_object()) {
    problem = "it holds no object";
    return std::nullopt;
  }
  LocalRemoteConfig::Values values;
  for (const auto& [key, value] : file.items()) {
    if (value.is_string()) {
      values[key] = {value.get<std::string>()};
    } else if (value.is_boolean() || value.is_number()) {
      // `dump` gives the JSON spelling, so true becomes "true" and 3 becomes "3".
      values[key] = {value.dump()};
    } else {
      // One such value, say null or a nested object, refuses the whole file, so a fetch never
      // brings half of it.
      problem = fmt::format("'{}' is neither a text, a number nor a boolean", key);
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::Parse(std::string_view text, std::string& problem) {
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (file.is_discarded()) {
    problem = "it is no JSON";
    return std::nullopt;
  }
  return ValuesOf(file, problem);
}

// An empty folder keeps the path empty, which Read takes as a missing file; joining the name to it
// would give a relative path instead.
LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& folder, double fetchSeconds)
    : path(folder.empty() ? std::filesystem::path() : folder / "remote_config.json"), fetchSeconds(fetchSeconds) {}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheLifetime, std::function<void(FetchTaskEnd)> done) {
  {
    const std::lock_guard lock(mutex);
    info.status = LastFetchStatus::Pending;
  }
  timers.After(Wait::RealSeconds(fetchSeconds), [this, cacheLifetime, done] {
    workers.Start([this, cacheLifetime, now = Time::Utc(), done] { Read(cacheLifetime, now, done); });
  });
}

void LocalRemoteConfig::Read(std::chrono::seconds cacheLifetime, UtcTime now,
                             const std::function<void(FetchTaskEnd)>& done) {
  {
    const std::lock_guard lock(mutex);
    // With a lifetime of 3600 seconds and a success 600 seconds ago, the file is not read again.
    if (lastSuccess && now - *lastSuccess < cacheLifetime) {
      info.status = LastFetchStatus::Success;  // What was fetched is fresh enough.
      done(FetchTaskEnd::Completed);
      return;
    }
  }
  std::string problem;
  std::optional<Values> values;
  std::ifstream in(path);
  const bool missing = path.empty() || !in;
  if (missing) {
    problem = "there is none";
  } else {
    std::stringstream text;
    text << in.rdbuf();
    values = Parse(text.str(), problem);
  }
  {
    const std::lock_guard lock(mutex);
    if (values) {
      pending = std::move(values);
      lastSuccess = now;
      info = {.status = LastFetchStatus::Success, .fetchTime = now};
    } else {
      // `pending`, `lastSuccess` and the fetch time stay as they were, so values fetched earlier
      // can still be activated.
      info.status = LastFetchStatus::Failure;
      info.reason = FetchFailureReason::Error;
    }
  }
  if (!problem.empty()) {
    // A local build without the file is the usual case, and needs no alarm.
    const std::string line = fmt::format("remote_config.json cannot be fetched: {}", problem);
    if (missing) {
      Log::Info(line);
    } else {
      Log::Error(line);
    }
  }
  done(problem.empty() ? FetchTaskEnd::Completed : FetchTaskEnd::Faulted);
}

FetchInfo LocalRemoteConfig::Info() const {
  const std::lock_guard lock(mutex);
  return info;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
  bool changed = false;
  {
    const std::lock_guard lock(mutex);
    if (pending) {
      // Sizes come first, as `std::equal` reads as many entries of `pending` as `active` has. Both
      // maps are sorted by key, so equal sets line up pair by pair.
      changed = active.size() != pending->size() ||
                !std::equal(active.begin(), active.end(), pending->begin(), [](const auto& a, const auto& b) {
                  return a.first == b.first && a.second.text == b.second.text;
                });
      active = std::move(*pending);
      // A moved-from optional still counts as set; without the reset a second Activate would take
      // over whatever the move left.
      pending.reset();
    }
  }
  done(changed);
}

std::optional<ConfigValue> LocalRemoteConfig::Get(std::string_view key) const {
  const std::lock_guard lock(mutex);
  const auto found = active.find(key);
  return found != active.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace orvell
