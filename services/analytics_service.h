#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace orvell {

/// Whether the analytics service can run on this device.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// The analytics service, which also hosts the remote configuration.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// `done` runs on a worker thread. Starting the check may throw `std::exception`.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  /// `done` runs later on the main thread, with the id or with an error's text and no id. May throw
  /// `std::exception` when the request cannot be made.
  virtual void GetAnalyticsInstanceId(std::function<void(const std::string& id, const std::string& error)> done) = 0;
};

}  // namespace orvell
