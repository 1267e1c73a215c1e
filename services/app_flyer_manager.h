#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "services/attribution_service.h"

namespace orvell {

/// Starts the attribution service, and hears what it learns of the install. The game takes no decision on it.
class AppFlyerManager : public Component, public ConversionListener {
 public:
  void Describe(Fields& fields) override;

  void InitInfo();

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  /// From the services' settings when it starts, like the next.
  std::string devKeyAndroid;
  std::string devKeyIOS;  ///< Another platform's; not used.
  std::string appIDIOS;   ///< Not used.
  bool isDebug = false;
  bool getConversionData = true;

 private:
  /// What the service told, as dictionaries; the game takes no decision on them.
  nlohmann::json lastConversionData;
  nlohmann::json lastAttributionData;
};

}  // namespace orvell
