#pragma once

#include <memory>

#include "services/attribution_service.h"

namespace orvell {

class EventLog;

/// The attribution service of the local build: every install is organic, and events go to `events.jsonl`.
class LocalAttribution : public AttributionService {
 public:
  explicit LocalAttribution(std::shared_ptr<EventLog> log);

  void SetDebug(bool debug) override { this->debug = debug; }
  void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener) override;
  void Start() override;
  std::string AttributionId() const override;
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
  void Log(std::string_view line) override;

  bool IsStarted() const { return started; }

 private:
  std::shared_ptr<EventLog> log;
  std::string devKey;
  ConversionListener* listener = nullptr;
  bool debug = false;
  bool started = false;
};

}  // namespace orvell
