/*
 * Writes events and user properties to the shared event log while collection is on and drops them
 * while it is off, as it is at first. The shorter LogEvent forms end in the one that takes a list,
 * which holds the collection check and the conversion to JSON. Questions are answered through
 * timers.
 */
#include "services/standins/local_analytics.h"

#include <fmt/core.h>

#include <functional>

#include "engine/application.h"
#include "services/standins/event_log.h"

namespace orvell {

LocalAnalytics::LocalAnalytics(const ServicesConfig& config, std::shared_ptr<EventLog> log)
    : config(config), log(std::move(log)) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // `done` is then dropped without an answer, so a caller must cope with waiting for good.
  if (config.readiness == ServicesConfig::Readiness::Never) return;
  const DependencyStatus status = config.readiness == ServicesConfig::Readiness::Ready
                                      ? DependencyStatus::Available
                                      : DependencyStatus::UnavailableOther;
  // The timer only starts the worker: `done` runs on the worker's thread and must be fit for that.
  // The worker gets copies of the status and the callback, not `this`.
  timers.After(Wait::RealSeconds(config.readySeconds),
               [this, status, done] { workers.Start([status, done] { done(status); }); });
}

void LocalAnalytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>()); }

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
  LogEvent(name, {{parameter, std::int64_t{value}}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!collecting) return;
  // Starting from an object logs an event without parameters as {} instead of null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // A name given twice keeps its last value.
    std::visit([&values, &parameter](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  log->Append("analytics", name, std::move(values));
}

void LocalAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
  if (collecting) log->Append("analytics", "user_property", {{key, value}});
}

void LocalAnalytics::GetAnalyticsInstanceId(std::function<void(const std::string& id, const std::string& error)> done) {
  // The same install keeps its id: it follows from where the game keeps its saves.
  const std::string id =
      fmt::format("{:016x}", std::hash<std::string>()(Application::DataFolder().string() + "/analytics"));
  timers.After(Wait::NextFrame(), [id, done] { done(id, ""); });
}

}  // namespace orvell
