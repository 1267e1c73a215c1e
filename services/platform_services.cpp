/*
 * Creates and destroys the holder of the platform services here, where the service types are
 * complete as their unique_ptr members require, and reaches the current holder through
 * EngineLocal.
 */
#include "services/platform_services.h"

#include "engine/core/engine_local.h"
#include "services/analytics_service.h"
#include "services/app_open_service.h"
#include "services/attribution_service.h"
#include "services/mediation_service.h"
#include "services/remote_config_service.h"
#include "services/review_service.h"

namespace orvell {

PlatformServices::PlatformServices() = default;

PlatformServices::~PlatformServices() = default;

PlatformServices& PlatformServices::Current() { return EngineLocal<PlatformServices>(); }

}  // namespace orvell
