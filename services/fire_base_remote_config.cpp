/*
 * Reads typed values from the remote configuration and fetches new ones. The getters go through
 * Value, which yields nothing until IsInitSuccess is set and a service exists, and they then
 * return the caller's default. Fetch asks the service for data, and FetchComplete activates what
 * arrived, on the worker thread. Fetching does not itself wait for the flag.
 */
#include "services/fire_base_remote_config.h"

#include <charconv>
#include <optional>

#include "engine/core/engine_local.h"
#include "services/debug_custom.h"
#include "services/platform_services.h"
#include "services/remote_config_service.h"

namespace orvell {
namespace {

using sdk::DebugCustom;

constexpr std::chrono::hours kCacheLifetime{6};

struct RemoteConfigState {
  bool isInitSuccess = false;
};

// Checking both conditions here is what lets the getters be called before start-up has finished.
std::optional<ConfigValue> Value(std::string_view key) {
  RemoteConfigService* service = PlatformServices::Current().remoteConfig.get();
  if (!FireBaseRemoteConfig::IsInitSuccess() || service == nullptr) return std::nullopt;
  return service->Get(key);
}

/// The whole text as a number of that type, or nothing.
template <class T>
std::optional<T> Parsed(const std::string& text) {
  // "12" gives 12. "12abc" stops before the end of the text, "" holds no number and 99999999999
  // does not fit an int, so each of these gives nothing. A leading space or plus sign is refused
  // too.
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool& FireBaseRemoteConfig::IsInitSuccess() { return EngineLocal<RemoteConfigState>().isInitSuccess; }

int FireBaseRemoteConfig::GetIntConfig(std::string_view key, int defaultValue) {
  const std::optional<ConfigValue> value = Value(key);
  // The default covers two cases: no value for the key, and text that is not wholly an int, such
  // as "3.5".
  return value ? Parsed<int>(value->text).value_or(defaultValue) : defaultValue;
}

float FireBaseRemoteConfig::GetFloatConfig(std::string_view key, float defaultValue) {
  const std::optional<ConfigValue> value = Value(key);
  return value ? Parsed<float>(value->text).value_or(defaultValue) : defaultValue;
}

std::string FireBaseRemoteConfig::GetStringConfig(std::string_view key, const std::string& defaultValue) {
  const std::optional<ConfigValue> value = Value(key);
  return value ? value->text : defaultValue;
}

bool FireBaseRemoteConfig::GetBoolConfig(std::string_view key, bool defaultValue) {
  const std::optional<ConfigValue> value = Value(key);
  // Unlike the int and float getters, this one uses the default only when there is no value;
  // reading the text is left to AsBool. The long and double getters work the same way.
  return value ? value->AsBool() : defaultValue;
}

std::int64_t FireBaseRemoteConfig::GetLongConfig(std::string_view key, std::int64_t defaultValue) {
  const std::optional<ConfigValue> value = Value(key);
  return value ? value->AsLong() : defaultValue;
}

double FireBaseRemoteConfig::GetDoubleConfig(std::string_view key, double defaultValue) {
  const std::optional<ConfigValue> value = Value(key);
  return value ? value->AsDouble() : defaultValue;
}

void FireBaseRemoteConfig::Fetch(std::chrono::seconds cacheLifetime) {
  if (RemoteConfigService* service = PlatformServices::Current().remoteConfig.get()) {
    // The service outlives its worker, which the game waits for at its end.
    service->Fetch(cacheLifetime, [service](FetchTaskEnd end) { FetchComplete(*service, end); });
  }
}

// `end` only chooses the log line. What happens next depends on the status that the service itself
// reports, so the two are read separately.
void FireBaseRemoteConfig::FetchComplete(RemoteConfigService& service, FetchTaskEnd end) {
  DebugCustom::Log("[FireBaseRemoteConfig]", end == FetchTaskEnd::Cancelled ? "Fetch canceled."
                                             : end == FetchTaskEnd::Faulted ? "Fetch encountered an error."
                                                                            : "Fetch completed successfully!");
  const FetchInfo info = service.Info();
  switch (info.status) {
    case LastFetchStatus::Success:
      // Fetched values are not seen by the getters until they are activated. `info` is captured by
      // copy because the callback may run after this function has returned.
      service.Activate([info](bool /*changed*/) {
        DebugCustom::Log("Remote data loaded and ready (last fetch time ", info.fetchTime.time_since_epoch().count(),
                         ")");
      });
      break;
    case LastFetchStatus::Failure:
      if (info.reason == FetchFailureReason::Throttled) {
        DebugCustom::Log("Fetch throttled until ", info.throttledEndTime.time_since_epoch().count());
      } else {
        DebugCustom::Log("Fetch failed for unknown reason");
      }
      break;
    case LastFetchStatus::Pending:
      DebugCustom::Log("Latest Fetch call still pending.");
      break;
  }
}

void FireBaseRemoteConfig::FetchDataReal() { Fetch(kCacheLifetime); }

void FireBaseRemoteConfig::FetchData() {
  // Set before the fetch, so the getters can already read the values that are active while the new
  // ones are on their way.
  IsInitSuccess() = true;
  FetchDataReal();
}

// With a lifetime of zero no earlier fetch counts as recent enough, so the service is asked for
// new data.
void FireBaseRemoteConfig::FetchDataNow() { Fetch(std::chrono::seconds(0)); }

}  // namespace orvell
