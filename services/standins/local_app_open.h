#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/time/disposables.h"
#include "services/app_open_service.h"
#include "services/services_config.h"

namespace orvell {

/// The app-open advert service of the local build: a placeholder card on the game's own screen. Each tier's unit
/// fills or fails as `services.yaml` says.
class LocalAppOpen : public AppOpenService, private Tracked {
 public:
  explicit LocalAppOpen(const ServicesConfig& config);

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& unitId, ScreenOrientation orientation, Loaded done) override;

  int Requests() const { return requests; }

 private:
  const ServicesConfig config;
  Disposables timers{*this};
  int requests = 0;
};

}  // namespace orvell
