#pragma once

#include <string>
#include <vector>

#include "services/i_ads.h"

namespace orvell {

/// The one way the game asks for adverts: each request goes to the provider.
class AdsManager : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitInfo();
  /// `actionReward` runs only for an advert watched to its end.
  void ShowRewardedAd(Action actionReward, const std::string& placement);
  /// `onClosed` runs when the advert closes, and not at all when none could be shown.
  void ShowInterstitial(const std::string& placement, Action onClosed);
  void ShowInterstitial(const std::string& placement);
  void ShowRewardedInterstitialAd(Action actionReward, const std::string& placement);
  void ShowVideo(const std::string& placement, Action OnRewarded);
  AdStatus ShowRewardedAdsStatus(Action actionReward, const std::string& placement, bool isAutoLogFirebase);
  AdStatus ShowInterAdsStatus(Action actionClose, const std::string& placement, bool isAutoLogFirebase);
  void ShowBanner();
  void HideBanner();
  void ActiveBanner(bool isActive);

  std::vector<TypeAds> TypeAdsUse;  ///< Not read here.
  IAds* Ads = nullptr;
  /// From the moment a rewarded advert shows until its outcome is settled.
  bool IsShowingAdReward = false;
  /// From the moment an interstitial shows until it closes or fails to show.
  bool IsShowingAdInter = false;
  bool _isBannerShowing = false;  ///< Not used.
};

}  // namespace orvell
