/*
 * Passes each call on to the advert manager, and does nothing when there is none. The manager is
 * looked up in each call, so no pointer to it is kept.
 */
#include "devscenes/demo_ads.h"

#include "engine/core/log.h"
#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"

namespace orvell {
namespace {

const Registered<DemoAds> kDemoAds;

}  // namespace

void DemoAds::ShowAdsReward() {
  // The reward callback only writes a log line; nothing is granted here.
  if (AdsManager* ads = SDKKVManager::Adverts()) ads->ShowRewardedAd([] { Log::Info("AdsReward"); }, kPlacement);
}

void DemoAds::ShowInterstitial() {
  if (AdsManager* ads = SDKKVManager::Adverts()) ads->ShowInterstitial(kPlacement);
}

void DemoAds::ShowBanner() {
  if (AdsManager* ads = SDKKVManager::Adverts()) ads->ShowBanner();
}

void DemoAds::HideBanner() {
  if (AdsManager* ads = SDKKVManager::Adverts()) ads->HideBanner();
}

void DemoAds::ShowRewardedInterstitialAd() {
  if (AdsManager* ads = SDKKVManager::Adverts())
    ads->ShowRewardedInterstitialAd([] { Log::Info("RewardedInterstitialAd"); }, kPlacement);
}

}  // namespace orvell
