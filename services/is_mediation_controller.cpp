/*
 * Runs the life cycle of adverts on top of a mediation service that may be absent. InitInfo starts
 * a routine that waits for the network, then installs the event handlers and initialises the
 * service, whose completion event starts the first loads. A show request stores the caller's
 * action and marks the advert facade as showing; later events clear that mark and run the action,
 * for an interstitial when it closes and for a rewarded advert once _showResult is found to be
 * Finished. Impression events take a separate path to analytics.
 */
#include "services/is_mediation_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "foundation/constant.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/attribution_service.h"
#include "services/fire_base_remote_config.h"
#include "services/firebase_manager.h"
#include "services/kelvar_config.h"
#include "services/mediation_service.h"
#include "services/platform_services.h"
#include "services/sdk_kv_manager.h"
#include "services/services_config.h"

namespace orvell {
namespace {

const Registered<ISMediationController> kISMediationController;

/// Real seconds after which a rewarded advert on screen counts as watched, whatever it reports.
constexpr double kFinishSeconds = 28;

// Null when no mediation service is installed. It is looked up at each use and not kept in the
// controller.
MediationService* Service() { return PlatformServices::Current().mediation.get(); }

// Without a live root the test switch counts as off.
bool IsTestNoAds() {
  const SDKKVManager* root = SDKKVManager::Instance;
  return root != nullptr && root->IsTestNoAds;
}

std::string AttributionId() {
  const AttributionService* attribution = PlatformServices::Current().attribution.get();
  return attribution != nullptr ? attribution->AttributionId() : std::string();
}

void SendAttribution(const std::string& name) {
  if (AttributionService* attribution = PlatformServices::Current().attribution.get()) {
    attribution->SendEvent(name, {{name, name}});
  }
}

/// A handler that does nothing once the controller is gone.
template <class Method>
auto On(ISMediationController* self, Method method) {
  // The generic parameter list lets one wrapper fit events that pass nothing, an error, a
  // placement or an impression.
  return [controller = Handle<ISMediationController>(self), method](const auto&... args) {
    if (ISMediationController* live = controller) method(*live, args...);
  };
}

/// Logs the impression, and gives what analytics is told of it: nothing without a network or a revenue. The two
/// impression events fill the network, unit and format from different fields.
std::optional<ImpressionData> Report(std::string_view event, const AdImpression& impression, const std::string& network,
                                     const std::string& unit, const std::string& format) {
  Log::Info(fmt::format("{} {}", event, impression.ToString()));
  // The revenue is tested for presence, not for size, so an impression that earned 0 is still
  // reported.
  if (impression.adNetwork.empty() || !impression.revenue) return std::nullopt;
  return ImpressionData{.CountryCode = impression.country,
                        .NetworkName = network,
                        .AdUnitIdentifier = unit,
                        .Placement = impression.placement,
                        .Revenue = *impression.revenue,
                        .AdFormat = format};
}

// An empty action is allowed and does nothing.
void RunCaught(const Action& action) {
  try {
    if (action) action();
  } catch (const std::exception&) {  // A reward's own failure is no concern of the advert's.
  }
}

}  // namespace

void ISMediationController::Describe(Fields& fields) { fields("TypeAdsUse", TypeAdsUse); }

void ISMediationController::OnApplicationPause(bool paused) {
  if (MediationService* service = Service()) service->OnApplicationPause(paused);
}

bool ISMediationController::Uses(TypeAds kind) const { return std::ranges::find(TypeAdsUse, kind) != TypeAdsUse.end(); }

void ISMediationController::InitInfo() {
  // The keys are copied before the routine starts, because InitIS hands ANDROID_AppKey to the
  // service.
  ANDROID_AppKey = ServicesConfig::Current().mediationAppKey;
  IOS_AppKey = ServicesConfig::Current().mediationAppKeyOther;
  StartRoutine(RetryInit());
}

// Checks for a network every two seconds until there is one. The flag is set before InitIS runs,
// so the loop ends after one start, and a later InitInfo finds it set and does not initialise
// again.
Routine ISMediationController::RetryInit() {
  while (!_isInited) {
    if (!Device::IsReachable()) {
      co_await Wait::Seconds(2);
    } else {
      _isInited = true;
      InitIS();
    }
  }
}

// Init comes last: handlers, consent and user id are in place by then, so an event raised during
// initialisation already finds its handler.
void ISMediationController::InitIS() {
  MediationService* service = Service();
  if (service == nullptr) return;
  service->SetConsent(Constant::ACTIVE_CONSENT());
  MediationService::Events& events = service->events;
  for (const TypeAds kind : {TypeAds::Inter, TypeAds::Reward, TypeAds::Banner}) {
    // The handlers of a kind that is not in use stay empty, which leaves those events
    // unsubscribed.
    if (!Uses(kind)) continue;
    if (kind == TypeAds::Inter) {
      events.interstitialReady = [] {};
      // Each failed load schedules another one a second later, so loading goes on until an
      // interstitial arrives.
      events.interstitialLoadFailed = On(
          this, [](ISMediationController& self, const AdError&) { self.StartRoutine(self.LoadInterstitialLater()); });
      events.interstitialShowSucceeded = [] {};
      events.interstitialShowFailed =
          On(this, [](ISMediationController& self, const AdError&) { self.SetShowingAdInter(false); });
      events.interstitialClicked = [] { SendAttribution("event_interstitial_ad_clicked"); };
      events.interstitialOpened = [] { SendAttribution("event_interstitial_ad_impression"); };
      events.interstitialClosed = On(this, [](ISMediationController& self) { self.OnInterstitialClosed(); });
    } else if (kind == TypeAds::Reward) {
      // Shared by the ended and the rewarded event, since either one counts as watched. The
      // unnamed arguments absorb the placement that only the rewarded event passes.
      const auto finished = [](ISMediationController& self, const auto&...) {
        self._showResult = ShowAdsResult::Finished;
      };
      events.rewardedOpened = [] {};
      // Closing does not settle the reward by itself; it starts HandleReward, which waits for the
      // result.
      events.rewardedClosed = On(this, [](ISMediationController& self) { self.AdClosedEvent(); });
      events.rewardedAvailabilityChanged = [](bool) {};
      events.rewardedStarted = [] {};
      events.rewardedEnded = On(this, finished);
      events.rewardedRewarded = On(this, finished);
      events.rewardedShowFailed = On(this, [](ISMediationController& self, const AdError&) {
        // An advert that never showed cannot count as watched by waiting.
        StopRoutine(self._ieFinishAds);
        self._showResult = ShowAdsResult::Failed;
        self.SetShowingAdReward(false);
      });
      events.rewardedClicked = [](const std::string&) {};
    } else {
      events.bannerLoaded = On(this, [](ISMediationController& self) { self._isBannerLoaded = true; });
      events.bannerLoadFailed =
          On(this, [](ISMediationController& self, const AdError& error) { self.OnBannerLoadFailed(error); });
      events.bannerClicked = [] {};
      events.bannerScreenPresented = [] {};
      events.bannerScreenDismissed = [] {};
      events.bannerLeftApplication = [] {};
    }
  }
  // Completion and impressions are handled whichever kinds are in use.
  events.initCompleted = On(this, [](ISMediationController& self) { self.OnInitCompleted(); });
  events.impressionSuccess = On(
      this, [](ISMediationController& self, const AdImpression& impression) { self.OnImpressionSuccess(impression); });
  events.impressionDataReady = On(this, [](ISMediationController& self, const AdImpression& impression) {
    self.OnImpressionDataReady(impression);
  });
  service->TrackNetworkState(true);
  service->SetClientSideCallbacks(true);
  service->SetUserId(AttributionId());
  service->Init(ANDROID_AppKey);
}

// Loading starts here and not in InitIS, because the service has only now reported that it is
// initialised.
void ISMediationController::OnInitCompleted() {
  Log::Error("InitISSuccess");
  MediationService* service = Service();
  if (Uses(TypeAds::Banner)) LoadBanner();
  if (Uses(TypeAds::Inter)) service->LoadInterstitial();
  if (Uses(TypeAds::Reward)) service->LoadRewardedVideo();
}

// The status is dropped here. Offline, or with no interstitial ready, the action is not run.
void ISMediationController::ShowInterstitial(const std::string& placement, Action adsClosed) {
  ShowInterAdsStatus(std::move(adsClosed), placement, true);
}

void ISMediationController::ShowVideo(const std::string& placement, Action OnRewarded) {
  ShowRewardedAdsStatus(std::move(OnRewarded), placement, true);
}

// In test mode the reward is paid at once and no advert state changes. Otherwise the action is
// stored, and HandleReward runs it after the advert has closed with a Finished result.
AdStatus ISMediationController::ShowRewardedAdsStatus(Action actionReward, const std::string& placement,
                                                      bool /*isAutoLogFirebase*/) {
  if (IsTestNoAds()) {
    if (actionReward) actionReward();
    return AdStatus::ShowVideoReward;
  }
  if (!Device::IsReachable()) return AdStatus::NoInternet;
  _actionReward = std::move(actionReward);
  MediationService* service = Service();
  if (service == nullptr || !service->IsRewardedVideoAvailable()) return AdStatus::NoVideo;
  // Clears the previous advert's outcome; a leftover Finished would make HandleReward pay for an
  // advert closed early.
  _showResult = ShowAdsResult::Skipped;
  SetShowingAdReward(true);
  // The timer starts before the show call, so that a failure reported during that call finds a
  // timer to stop.
  StartShowAds();
  service->ShowRewardedVideo(placement);
  return AdStatus::ShowVideoReward;
}

AdStatus ISMediationController::ShowInterAdsStatus(Action actionReward, const std::string& /*placement*/,
                                                   bool /*isAutoLogFirebase*/) {
  if (IsTestNoAds()) {
    if (actionReward) actionReward();
    return AdStatus::ShowInterstitial;
  }
  if (!Device::IsReachable()) return AdStatus::NoInternet;
  MediationService* service = Service();
  // A missing interstitial gives the same NoVideo status as a missing rewarded video.
  if (service == nullptr || !service->IsInterstitialReady()) return AdStatus::NoVideo;
  SetShowingAdInter(true);
  // Stored before the show call, because OnInterstitialClosed takes the action from this member.
  _actionCloseInter = std::move(actionReward);
  service->ShowInterstitial();
  return AdStatus::ShowInterstitial;
}

void ISMediationController::ActiveBanner(bool isActive) {
  if (isActive) {
    ShowBanner();
  } else {
    HideBanner();
  }
}

void ISMediationController::SetConsent(bool consent) {
  if (MediationService* service = Service()) service->SetConsent(consent);
}

bool ISMediationController::IsLoadInterstitial() const {
  const MediationService* service = Service();
  return service != nullptr && service->IsInterstitialReady();
}

bool ISMediationController::IsReadyVideoRewards() const {
  const MediationService* service = Service();
  return service != nullptr && service->IsRewardedVideoAvailable();
}

void ISMediationController::ShowIntersitial() {
  if (MediationService* service = Service()) service->ShowInterstitial();
}

void ISMediationController::ShowVideo(const std::string& placement) {
  if (MediationService* service = Service()) service->ShowRewardedVideo(placement);
}

// Asks for a load when no banner is loaded, then asks for display straight away without waiting
// for bannerLoaded.
void ISMediationController::ShowBanner() {
  if (!_isBannerLoaded) LoadBanner();
  if (MediationService* service = Service()) service->DisplayBanner();
}

void ISMediationController::HideBanner() {
  if (MediationService* service = Service()) service->HideBanner();
}

void ISMediationController::DestroyBanner() {
  if (MediationService* service = Service()) service->DestroyBanner();
  // Makes the next ShowBanner load a banner again; HideBanner leaves the flag alone because the
  // banner still exists.
  _isBannerLoaded = false;
}

void ISMediationController::LoadBanner() {
  if (MediationService* service = Service()) service->LoadBanner();
}

// The old timer has to go first: one left from an earlier advert could mark the new one Finished
// before its 28 seconds are over.
void ISMediationController::StartShowAds() {
  StopRoutine(_ieFinishAds);
  _ieFinishAds = StartRoutine(IEFinishAds());
}

// A repeated close restarts the wait, so two HandleReward routines never poll side by side from
// here.
void ISMediationController::AdClosedEvent() {
  StopRoutine(_ieReward);
  _ieReward = StartRoutine(HandleReward());
}

// The facade holds the flag; without a live root there is nothing to mark.
void ISMediationController::SetShowingAdReward(bool showing) {
  if (AdsManager* facade = SDKKVManager::Adverts()) facade->IsShowingAdReward = showing;
}

void ISMediationController::SetShowingAdInter(bool showing) {
  if (AdsManager* facade = SDKKVManager::Adverts()) facade->IsShowingAdInter = showing;
}

// Lets the reward through when neither the ended nor the rewarded event arrives. HandleReward
// stops this timer on closing, and a failed show stops it too.
Routine ISMediationController::IEFinishAds() {
  co_await Wait::RealSeconds(kFinishSeconds);
  _showResult = ShowAdsResult::Finished;
}

// The rewarded event may come after the close event, so the result is polled for a while. With the
// default of 15 the first check follows the end of the frame and 14 more come a second apart,
// giving up after about 14 seconds. A configured value of zero or less skips the checks and pays
// nothing.
Routine ISMediationController::HandleReward() {
  const int tests = FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15);
  co_await Wait::EndOfFrame();
  // Without this, the polling time would count as watching: an advert closed after 20 seconds
  // could be polled until second 34, and the timer would mark it Finished at 28.
  StopRoutine(_ieFinishAds);
  for (int test = 0; test < tests; ++test) {
    if (test > 0) co_await Wait::RealSeconds(1);
    if (_showResult == ShowAdsResult::Finished) {
      SetShowingAdReward(false);
      // The member is emptied before the action runs, so the reward is paid once, and an action
      // that requests another advert can store its own reward there.
      RunCaught(std::exchange(_actionReward, nullptr));
      co_return;
    }
  }
  // The checks ran out without a Finished result, so the showing mark is cleared and no reward is
  // paid.
  SetShowingAdReward(false);
}

// The pause keeps a load that fails immediately from being repeated without a break.
Routine ISMediationController::LoadInterstitialLater() {
  co_await Wait::Seconds(1);
  if (MediationService* service = Service()) service->LoadInterstitial();
}

Routine ISMediationController::LoadBannerLater() {
  co_await Wait::Seconds(1);
  LoadBanner();
}

// The next interstitial is requested and the showing mark cleared before the caller's continuation
// runs, so the continuation already sees the advert as over.
void ISMediationController::OnInterstitialClosed() {
  if (MediationService* service = Service()) service->LoadInterstitial();
  SetShowingAdInter(false);
  // Taking the action out first means it runs once and may itself store a new one by showing
  // another interstitial.
  if (const Action close = std::exchange(_actionCloseInter, nullptr)) close();
}

// Retries after a second through LoadBannerLater, and again after each further failure.
void ISMediationController::OnBannerLoadFailed(const AdError& error) {
  Log::Error(fmt::format("the banner did not load: {} {}", error.code, error.description));
  StartRoutine(LoadBannerLater());
}

// Here the network name is adNetwork, the unit is auctionId and the format text is adUnit.
void ISMediationController::OnImpressionSuccess(const AdImpression& impression) {
  const std::optional<ImpressionData> data =
      Report("ImpressionSuccessEvent", impression, impression.adNetwork, impression.auctionId, impression.adUnit);
  if (!data) return;
  // A unit other than "rewarded_video" and "banner" counts as an interstitial.
  const AdFormat type = impression.adUnit == "rewarded_video" ? AdFormat::video_rewarded
                        : impression.adUnit == "banner"       ? AdFormat::banner
                                                              : AdFormat::interstitial;
  Analytics::SendEvent(*data, type, AttributionId(), FirebaseManager::FirebaseID(),
                       std::string(KelvarConfig::PackageName));
}

// Here the network name is instanceName, the unit is adUnit and the format text is adNetwork.
// Report still tests adNetwork, so an impression with only an instance name is logged but not
// sent.
void ISMediationController::OnImpressionDataReady(const AdImpression& impression) {
  const std::optional<ImpressionData> data =
      Report("ImpressionDataReadyEvent", impression, impression.instanceName, impression.adUnit, impression.adNetwork);
  if (data) Analytics::SendEventRealtime(*data, AdFormat::interstitial);
}

}  // namespace orvell
