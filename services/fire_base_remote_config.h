#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvell {

enum class FetchTaskEnd;
class RemoteConfigService;

/// The remote configuration's values, typed, each with the caller's default. Every getter gives the default until
/// the service has started, and for a key that its active values lack; any may be called at any time.
class FireBaseRemoteConfig {
 public:
  /// Whether remote values may be read.
  static bool& IsInitSuccess();

  static int GetIntConfig(std::string_view key, int defaultValue);
  static float GetFloatConfig(std::string_view key, float defaultValue);
  static std::string GetStringConfig(std::string_view key, const std::string& defaultValue);
  static bool GetBoolConfig(std::string_view key, bool defaultValue);
  static std::int64_t GetLongConfig(std::string_view key, std::int64_t defaultValue);
  static double GetDoubleConfig(std::string_view key, double defaultValue);

  /// Fetches what is older than 6 hours; the answer is handled on a worker thread.
  static void FetchDataReal();
  static void FetchData();
  static void FetchDataNow();
  static bool IsFetchDataNow() { return false; }

 private:
  static void Fetch(std::chrono::seconds cacheLifetime);
  /// On the fetch's worker thread: logs how it ended, and has the fetched values activated.
  static void FetchComplete(RemoteConfigService& service, FetchTaskEnd end);
};

}  // namespace orvell
