/*
 * Keeps one app-open advert loaded and shows it at the first load and on later returns to the
 * foreground. OnStart initialises the service, whose answer begins loading; a failed load moves on
 * to the next tier, and a closed or unpresentable advert starts a new load. The advert, its load
 * time, the tier and the showing flag are shared between these callbacks, which reach the
 * component through a handle because they may run after it has gone.
 */
#include "services/app_open_ad_manager.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "services/ads_manager.h"
#include "services/app_open_service.h"
#include "services/fire_base_remote_config.h"
#include "services/platform_services.h"
#include "services/sdk_kv_manager.h"
#include "services/services_config.h"

namespace orvell {
namespace {

const Registered<AppOpenAdManager> kAppOpenAdManager;

struct ResumeSwitch {
  bool on = true;
};

AppOpenService* Service() { return PlatformServices::Current().appOpen.get(); }

}  // namespace

void AppOpenAdManager::Describe(Fields& fields) { fields("_defaultActiveAOA", _defaultActiveAOA); }

// Reads three units, so the settings must hold that many. Index 0 is the tier that is tried first.
void AppOpenAdManager::OnCreate() {
  const auto& units = ServicesConfig::Current().appOpenUnits;
  ID_TIER_1_ANDROID = ID_TIER_1_IOS = units[0];
  ID_TIER_2_ANDROID = ID_TIER_2_IOS = units[1];
  ID_TIER_3_ANDROID = ID_TIER_3_IOS = units[2];
}

void AppOpenAdManager::OnStart() {
  if (AppOpenService* service = Service()) {
    service->Initialize([self = Handle<AppOpenAdManager>(this)] {
      if (self) self->_loadAd();
    });
  }
}

// A false `paused` means the game is back in the foreground. Closing one of the game's own adverts
// also brings it back, and ResumeFromAds keeps a second advert from following that one.
void AppOpenAdManager::OnApplicationPause(bool paused) {
  if (!paused && ConfigResumeApp() && !ResumeFromAds()) ShowAdIfAvailable();
}

bool& AppOpenAdManager::ConfigResumeApp() { return EngineLocal<ResumeSwitch>().on; }

bool AppOpenAdManager::_isActiveConfigAOA() const {
  // Asked anew at each showing, so a remote value that becomes active later takes effect without a
  // restart.
  return FireBaseRemoteConfig::GetBoolConfig("active_aoa", _defaultActiveAOA);
}

bool AppOpenAdManager::ResumeFromAds() const {
  const AdsManager* ads = SDKKVManager::Adverts();
  return ads != nullptr && (ads->IsShowingAdInter || ads->IsShowingAdReward);
}

bool AppOpenAdManager::IsAdAvailable() const {
  // The limit is exclusive: an advert loaded at 10:00 may show until just before 14:00, and no
  // longer at 14:00 itself.
  return ad != nullptr && Time::Utc() - loadTime < std::chrono::hours(kFreshHours);
}

const std::string& AppOpenAdManager::UnitOfTier() const {
  return tierIndex == 3 ? ID_TIER_3() : tierIndex == 2 ? ID_TIER_2() : ID_TIER_1();
}

void AppOpenAdManager::_loadAd() {
  AppOpenService* service = Service();
  if (service == nullptr) return;
  Log::Info(fmt::format("Start request Open App Ads Tier {}", tierIndex));
  service->Load(UnitOfTier(), ScreenOrientation::Portrait,
                [self = Handle<AppOpenAdManager>(this)](std::shared_ptr<AppOpenAd> loaded, const std::string& error) {
                  if (!self) return;
                  if (loaded == nullptr) {
                    Log::Info(fmt::format("Failed to load the ad. (reason: {}), tier {}", error, self->tierIndex));
                    // If every tier fails, tierIndex goes 1, 2, 3 and then 4, which resets it to 1
                    // and ends the attempt. Nothing retries by itself after that; the next call of
                    // _loadAd starts again at the first tier.
                    if (++self->tierIndex > 3) {
                      self->tierIndex = 1;
                      return;
                    }
                    self->_loadAd();
                    return;
                  }
                  self->ad = std::move(loaded);
                  self->tierIndex = 1;
                  self->loadTime = Time::Utc();
                  // Only the first successful load shows its advert at once. The flag is set even
                  // when ShowAdIfAvailable declines, for example because the remote switch is off,
                  // so later loads wait for a return to the foreground.
                  if (!self->showFirstOpen) {
                    self->ShowAdIfAvailable();
                    self->showFirstOpen = true;
                  }
                });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  Log::Info(fmt::format("app-open advert available: {}, showing: {}, switched on: {}", IsAdAvailable(), isShowingAd,
                        _isActiveConfigAOA()));
  if (!IsAdAvailable() || isShowingAd || !_isActiveConfigAOA()) return;
  // The handlers are stored in the advert itself, so they capture a handle to the component and
  // not the advert's shared pointer, which would make the advert keep itself alive.
  const Handle<AppOpenAdManager> self(this);
  ad->events.presented = [self] {
    if (!self) return;
    Log::Info("Displayed app open ad");
    self->isShowingAd = true;
  };
  ad->events.dismissed = [self] {
    if (!self) return;
    Log::Info("Closed app open ad");
    self->ad = nullptr;
    self->isShowingAd = false;
    self->_loadAd();
  };
  // isShowingAd needs no reset here, because only the presented event sets it.
  ad->events.failedToPresent = [self](const std::string& message) {
    if (!self) return;
    Log::Info(fmt::format("Failed to present the ad (reason: {})", message));
    self->ad = nullptr;
    self->_loadAd();
  };
  ad->events.impressionRecorded = [] { Log::Info("Recorded ad impression"); };
  ad->events.paid = [](const std::string& currency, double value) {
    Log::Info(fmt::format("Received paid event. (currency: {}, value: {}", currency, value));
  };
  ad->Show();
}

}  // namespace orvell
