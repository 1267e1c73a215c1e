/*
 * Forwards advert requests to the provider behind Ads and keeps no logic of its own. The simpler
 * methods turn the provider's automatic logging on and drop the status it returns; the two Status
 * methods leave the logging to the caller and pass the status back. Ads must be set before any
 * request, as it is used without a check.
 */
#include "services/ads_manager.h"

#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<AdsManager> kAdsManager;

}  // namespace

void AdsManager::Describe(Fields& fields) {
  fields("TypeAdsUse", TypeAdsUse);
  fields("Ads", Ads);
}

void AdsManager::InitInfo() { Ads->InitInfo(); }

void AdsManager::ShowRewardedAd(Action actionReward, const std::string& placement) {
  // The provider takes the placement first, the reverse of this method's order; the action is
  // moved on, as it is not needed here again.
  Ads->ShowVideo(placement, std::move(actionReward));
}

void AdsManager::ShowInterstitial(const std::string& placement, Action onClosed) {
  Ads->ShowInterAdsStatus(std::move(onClosed), placement, true);
}

// The same request as the overload above, with no action for the closing.
void AdsManager::ShowInterstitial(const std::string& placement) { Ads->ShowInterAdsStatus(nullptr, placement, true); }

void AdsManager::ShowRewardedInterstitialAd(Action actionReward, const std::string& placement) {
  Ads->ShowInterAdsStatus(std::move(actionReward), placement, true);
}

void AdsManager::ShowVideo(const std::string& placement, Action OnRewarded) {
  Ads->ShowVideo(placement, std::move(OnRewarded));
}

AdStatus AdsManager::ShowRewardedAdsStatus(Action actionReward, const std::string& placement, bool isAutoLogFirebase) {
  return Ads->ShowRewardedAdsStatus(std::move(actionReward), placement, isAutoLogFirebase);
}

AdStatus AdsManager::ShowInterAdsStatus(Action actionClose, const std::string& placement, bool isAutoLogFirebase) {
  return Ads->ShowInterAdsStatus(std::move(actionClose), placement, isAutoLogFirebase);
}

void AdsManager::ShowBanner() { Ads->ActiveBanner(true); }
void AdsManager::HideBanner() { Ads->ActiveBanner(false); }
void AdsManager::ActiveBanner(bool isActive) { Ads->ActiveBanner(isActive); }

}  // namespace orvell
