#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvell {

/// Hears what the attribution service learns of the install that brought the player.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The attribution service: which campaign brought the player, and the events that measure it.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void SetDebug(bool debug) = 0;
  /// `listener`, which may be null, must stay until the service is gone or initialised again.
  virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener) = 0;
  virtual void Start() = 0;
  /// The id that the service gives this install.
  virtual std::string AttributionId() const = 0;
  virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
  /// The service's own log.
  virtual void Log(std::string_view line) = 0;
};

}  // namespace orvell
