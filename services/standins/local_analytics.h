#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/time/disposables.h"
#include "services/analytics_service.h"
#include "services/services_config.h"
#include "services/standins/worker_threads.h"

namespace orvell {

class EventLog;

/// The analytics service of the local build: what it is sent goes to `events.jsonl`. Its readiness check answers on
/// a worker thread, as late as `services.yaml` says, or never.
class LocalAnalytics : public AnalyticsService, private Tracked {
 public:
  LocalAnalytics(const ServicesConfig& config, std::shared_ptr<EventLog> log);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameter, int value) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
  void GetAnalyticsInstanceId(std::function<void(const std::string& id, const std::string& error)> done) override;

  /// Lets the answers that worker threads are giving arrive.
  void Settle() { workers.JoinAll(); }

 private:
  const ServicesConfig config;
  std::shared_ptr<EventLog> log;
  Disposables timers{*this};
  bool collecting = false;
  WorkerThreads workers;  ///< Last, so that they are joined before the rest goes.
};

}  // namespace orvell
