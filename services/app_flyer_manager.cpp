/*
 * Starts the attribution service with the key from the services' settings and keeps what it
 * reports back. InitInfo hands the component itself over as listener, so answers come later
 * through the on... handlers. Successes are logged and parsed into JSON, while failures are only
 * logged.
 */
#include "services/app_flyer_manager.h"

#include <nlohmann/json.hpp>

#include "engine/content/fields.h"
#include "services/platform_services.h"
#include "services/services_config.h"

namespace orvell {
namespace {

const Registered<AppFlyerManager> kAppFlyerManager;

AttributionService* Service() { return PlatformServices::Current().attribution.get(); }

// Writes to the attribution service's own log; with no service the line is dropped.
void Note(std::string_view name, const std::string& data) {
  if (AttributionService* service = Service()) service->Log(std::string(name) + ": " + data);
}

}  // namespace

void AppFlyerManager::Describe(Fields& fields) {
  fields("isDebug", isDebug);
  fields("getConversionData", getConversionData);
}

void AppFlyerManager::InitInfo() {
  devKeyAndroid = ServicesConfig::Current().attributionDevKey;
  devKeyIOS = ServicesConfig::Current().attributionDevKey;
  AttributionService* service = Service();
  if (service == nullptr) return;
  service->SetDebug(isDebug);
  // Debug mode and listener are set before Start. With getConversionData off, the listener is null
  // and this component receives no answers.
  service->Init(devKeyAndroid, "", getConversionData ? this : nullptr);
  service->Start();
}

void AppFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
  Note("didReceiveConversionData", conversionData);
  // The last argument turns exceptions off, so malformed text gives a discarded JSON value instead
  // of throwing into the service's callback.
  lastConversionData = nlohmann::json::parse(conversionData, nullptr, false);
}

void AppFlyerManager::onConversionDataFail(const std::string& error) {
  Note("didReceiveConversionDataWithError", error);
}

void AppFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
  Note("onAppOpenAttribution", attributionData);
  lastAttributionData = nlohmann::json::parse(attributionData, nullptr, false);
}

void AppFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
  Note("onAppOpenAttributionFailure", error);
}

}  // namespace orvell
