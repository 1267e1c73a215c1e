/*
 * Loads the settings into the shared `ServicesConfig`, then builds the local services from them
 * and hands their ownership to the shared `PlatformServices`.
 */
#include "services/standins/local_services.h"

#include "engine/application.h"
#include "engine/platform/device.h"
#include "services/platform_services.h"
#include "services/services_config.h"
#include "services/standins/event_log.h"
#include "services/standins/local_analytics.h"
#include "services/standins/local_app_open.h"
#include "services/standins/local_attribution.h"
#include "services/standins/local_mediation.h"
#include "services/standins/local_remote_config.h"
#include "services/standins/local_review.h"

namespace orvell {

void InstallLocalServices() {
  const std::filesystem::path& folder = Application::DataFolder();
  ServicesConfig& config = ServicesConfig::Current();
  // Assigned through the reference, so `ServicesConfig::Current()` holds the settings too. An
  // empty folder stays an empty path rather than becoming a relative `services.yaml`.
  config = ServicesConfig::Read(folder.empty() ? folder : folder / "services.yaml");
  if (config.offline) Device::SetReachable(false);
  // One log is made for both attribution and analytics, so the size limit is set once for the two.
  auto events = std::make_shared<EventLog>(folder, config.eventsLimitBytes);
  PlatformServices& services = PlatformServices::Current();
  services.mediation = std::make_unique<LocalMediation>(config);
  services.attribution = std::make_unique<LocalAttribution>(events);
  services.analytics = std::make_unique<LocalAnalytics>(config, events);
  services.remoteConfig = std::make_unique<LocalRemoteConfig>(folder, config.fetchSeconds);
  services.appOpen = std::make_unique<LocalAppOpen>(config);
  services.review = std::make_unique<LocalReview>(config);
}

}  // namespace orvell
