#pragma once

#include <string>
#include <vector>

#include "services/i_ads.h"

namespace orvell {

struct AdError;
struct AdImpression;
class MediationService;

/// Drives the advertising mediation service: start-up once the device is online, consent, loading, rewarded adverts
/// and their reward rule, interstitials with a continuation, the bottom banner, and the impressions' revenue reports.
class ISMediationController : public IAds {
 public:
  void Describe(Fields& fields) override;
  void OnApplicationPause(bool paused) override;
  /// How the last rewarded advert went.
  ShowAdsResult ShowResult() const { return _showResult; }

  void InitInfo() override;
  void ShowInterstitial(const std::string& placement, Action adsClosed) override;
  void ShowVideo(const std::string& placement, Action OnRewarded) override;
  AdStatus ShowRewardedAdsStatus(Action actionReward, const std::string& placement, bool isAutoLogFirebase) override;
  AdStatus ShowInterAdsStatus(Action actionReward, const std::string& placement, bool isAutoLogFirebase) override;
  void ActiveBanner(bool isActive) override;

  /// The player's answer in the consent dialog.
  void SetConsent(bool consent);
  bool IsLoadInterstitial() const;
  bool IsReadyVideoRewards() const;
  /// These two show without any bookkeeping.
  void ShowIntersitial();
  void ShowVideo(const std::string& placement);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void LoadBanner();
  /// Starts the finish timer again.
  void StartShowAds();
  /// As when the rewarded advert closes.
  void AdClosedEvent();
  void SetShowingAdReward(bool showing);
  void SetShowingAdInter(bool showing);

  std::vector<TypeAds> TypeAdsUse{TypeAds::Inter, TypeAds::Banner, TypeAds::Reward};
  /// From the services' settings when it starts, like the next.
  std::string ANDROID_AppKey;
  std::string IOS_AppKey;  ///< Another platform's; not used.

 private:
  bool Uses(TypeAds kind) const;
  Routine RetryInit();
  void InitIS();
  void OnInitCompleted();
  Routine IEFinishAds();
  Routine HandleReward();
  Routine LoadInterstitialLater();
  Routine LoadBannerLater();
  void OnInterstitialClosed();
  void OnBannerLoadFailed(const AdError& error);
  void OnImpressionSuccess(const AdImpression& impression);
  void OnImpressionDataReady(const AdImpression& impression);

  Action _actionReward;
  Action _actionCloseInter;
  ShowAdsResult _showResult = ShowAdsResult::Skipped;
  RoutineHandle _ieFinishAds;
  RoutineHandle _ieReward;
  bool _isInited = false;
  bool _isBannerLoaded = false;
};

}  // namespace orvell
