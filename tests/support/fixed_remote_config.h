#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "services/fire_base_remote_config.h"
#include "services/platform_services.h"
#include "services/remote_config_service.h"

namespace orvell {

/// A remote configuration whose active values are set by the test, at once and on the test's thread.
class FixedRemoteConfig : public RemoteConfigService {
 public:
  void Fetch(std::chrono::seconds /*cacheLifetime*/, std::function<void(FetchTaskEnd)> done) override {
    done(FetchTaskEnd::Completed);
  }
  FetchInfo Info() const override { return {}; }
  void Activate(std::function<void(bool)> done) override { done(false); }
  std::optional<ConfigValue> Get(std::string_view key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return ConfigValue{found->second};
  }

  std::map<std::string, std::string, std::less<>> values;
};

/// Puts a fixed remote configuration under the running game's getters, as if fetched and activated; the game's own
/// services own it.
inline FixedRemoteConfig& UseFixedRemoteConfig() {
  auto config = std::make_unique<FixedRemoteConfig>();
  FixedRemoteConfig& values = *config;
  PlatformServices::Current().remoteConfig = std::move(config);
  FireBaseRemoteConfig::IsInitSuccess() = true;
  return values;
}

}  // namespace orvell
