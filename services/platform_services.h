#pragma once

#include <memory>

namespace orvell {

class AnalyticsService;
class AppOpenService;
class AttributionService;
class MediationService;
class RemoteConfigService;
class ReviewService;

/// The platform's services that the facades of this layer drive. Whoever starts the game puts them here before the
/// first scene loads; a facade whose service is missing does nothing.
struct PlatformServices {
  PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;
  /// Each service waits for its own workers as it goes.
  ~PlatformServices();

  static PlatformServices& Current();

  std::unique_ptr<MediationService> mediation;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<AppOpenService> appOpen;
  std::unique_ptr<ReviewService> review;
};

}  // namespace orvell
