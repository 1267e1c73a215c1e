/*
 * Keeps the key and listener from Init, and reports a fixed organic install once Start succeeds.
 * Init has to come first, since Start refuses an empty key; events sent before a successful Start
 * are dropped.
 */
#include "services/standins/local_attribution.h"

#include <fmt/core.h>

#include <functional>

#include "engine/application.h"
#include "engine/core/log.h"
#include "services/standins/event_log.h"

namespace orvell {

LocalAttribution::LocalAttribution(std::shared_ptr<EventLog> log) : log(std::move(log)) {}

void LocalAttribution::Init(const std::string& devKey, const std::string& /*appId*/, ConversionListener* listener) {
  this->devKey = devKey;
  // Only the pointer is kept, so the listener must stay alive for as long as Start may be called.
  this->listener = listener;
}

void LocalAttribution::Start() {
  if (devKey.empty()) {
    orvell::Log::Error("attribution cannot start without a developer key");
    return;
  }
  started = true;
  // The listener is called inside Start, with `started` already set, so it can send events at
  // once.
  if (listener != nullptr) listener->onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":false})");
}

std::string LocalAttribution::AttributionId() const {
  // The same install keeps its id: it follows from where the game keeps its saves.
  return fmt::format("{:016x}", std::hash<std::string>()(Application::DataFolder().string() + "/attribution"));
}

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  if (!started) return;
  log->Append("attribution", name, nlohmann::ordered_json(parameters));
}

void LocalAttribution::Log(std::string_view line) {
  // The qualified name is needed because this method hides the logger's name inside the class.
  if (debug || started) orvell::Log::Info(fmt::format("attribution: {}", line));
}

}  // namespace orvell
