#include "devscenes/demo_ads.h"

#include "engine/core/log.h"
#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"

namespace orvell {
namespace {

const Registered<DemoAds> kDemoAds;

/// The facade of the services that every scene keeps, or none before they have started.
AdsManager* Adverts() { return SDKKVManager::Instance ? SDKKVManager::Instance->AdsManager() : nullptr; }

}  // namespace

void DemoAds::ShowAdsReward() {
  if (AdsManager* ads = Adverts()) ads->ShowRewardedAd([] { Log::Info("AdsReward"); }, kPlacement);
}

void DemoAds::ShowInterstitial() {
  if (AdsManager* ads = Adverts()) ads->ShowInterstitial(kPlacement);
}

void DemoAds::ShowBanner() {
  if (AdsManager* ads = Adverts()) ads->ShowBanner();
}

void DemoAds::HideBanner() {
  if (AdsManager* ads = Adverts()) ads->HideBanner();
}

void DemoAds::ShowRewardedInterstitialAd() {
  if (AdsManager* ads = Adverts())
    ads->ShowRewardedInterstitialAd([] { Log::Info("RewardedInterstitialAd"); }, kPlacement);
}

}  // namespace orvell
