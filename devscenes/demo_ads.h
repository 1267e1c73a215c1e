#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// The advert test panel: each button asks the advert facade for one kind of advert, under the placement "Test".
class DemoAds : public Component {
 public:
  static constexpr const char* kPlacement = "Test";

  void ShowAdsReward();
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedInterstitialAd();
};

}  // namespace orvell
