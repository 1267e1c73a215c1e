#include "screens/framework/advert.h"

#include "screens/framework/ui_base.h"
#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"

namespace orvell::Advert {
bool IsPlaying() {
  const AdsManager* ads = SDKKVManager::Adverts();
  return ads != nullptr && (ads->IsShowingAdReward || ads->IsShowingAdInter);
}

void Rewarded(const UIBase& screen, const std::string& placement, const Action& reward) {
  AdsManager* ads = SDKKVManager::Adverts();
  if (ads == nullptr) return;
  const Handle<const UIBase> asked(&screen);
  const int showing = screen.Showing();
  ads->ShowRewardedAd(
      [asked, showing, reward] {
        if (asked && asked->IsOpen() && asked->Showing() == showing) reward();
      },
      placement);
}

void Interstitial(const std::string& placement, Action onClosed) {
  AdsManager* ads = SDKKVManager::Adverts();
  if (ads == nullptr) return;
  if (onClosed) {
    ads->ShowInterstitial(placement, std::move(onClosed));
  } else {
    ads->ShowInterstitial(placement);
  }
}

}  // namespace orvell::Advert
