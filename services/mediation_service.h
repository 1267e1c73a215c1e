#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace orvell {

/// An error that an advertising service reports.
struct AdError {
  int code = 0;
  std::string description;
};

/// One advert impression as the mediation service reports it.
struct AdImpression {
  std::string auctionId;
  std::string adUnit;  ///< "rewarded_video", "interstitial" or "banner".
  std::string country;
  std::string placement;
  std::string adNetwork;
  std::string instanceName;
  std::optional<double> revenue;  ///< In US dollars.

  /// One line, for the log.
  std::string ToString() const;
};

/// The advertising mediation service: it loads and shows adverts of several networks and reports what they earn.
/// Its events arrive on the main thread; a handler left empty is not subscribed.
class MediationService {
 public:
  struct Events {
    Action initCompleted;

    Action interstitialReady;
    Callback<void(const AdError&)> interstitialLoadFailed;
    Action interstitialShowSucceeded;
    Callback<void(const AdError&)> interstitialShowFailed;
    Action interstitialClicked;
    Action interstitialOpened;
    Action interstitialClosed;

    Action rewardedOpened;
    Action rewardedClosed;
    Callback<void(bool)> rewardedAvailabilityChanged;
    Action rewardedStarted;
    Action rewardedEnded;
    Callback<void(const std::string&)> rewardedRewarded;  ///< The placement.
    Callback<void(const AdError&)> rewardedShowFailed;
    Callback<void(const std::string&)> rewardedClicked;  ///< The placement.

    Action bannerLoaded;
    Callback<void(const AdError&)> bannerLoadFailed;
    Action bannerClicked;
    Action bannerScreenPresented;
    Action bannerScreenDismissed;
    Action bannerLeftApplication;

    Callback<void(const AdImpression&)> impressionSuccess;
    Callback<void(const AdImpression&)> impressionDataReady;
  };

  virtual ~MediationService() = default;

  virtual void SetConsent(bool consent) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Init(const std::string& appKey) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  /// The standard banner size, at the bottom of the screen.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void OnApplicationPause(bool paused) = 0;

  Events events;
};

}  // namespace orvell
