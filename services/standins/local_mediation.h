#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/time/disposables.h"
#include "services/mediation_service.h"
#include "services/services_config.h"

namespace orvell {

/// The mediation service of the local build: its adverts are placeholders on the game's own screen, and it loads,
/// fills, fails and reports as `services.yaml` says.
class LocalMediation : public MediationService, private Tracked {
 public:
  explicit LocalMediation(const ServicesConfig& config);

  void SetConsent(bool consent) override { this->consent = consent; }
  void TrackNetworkState(bool track) override { tracksNetwork = track; }
  void SetClientSideCallbacks(bool on) override { clientSideCallbacks = on; }
  void SetUserId(const std::string& id) override { userId = id; }
  void Init(const std::string& appKey) override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial.ready; }
  void ShowInterstitial() override;

  void LoadRewardedVideo() override;
  bool IsRewardedVideoAvailable() const override { return rewarded.ready; }
  void ShowRewardedVideo(const std::string& placement) override;

  void LoadBanner() override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  void OnApplicationPause(bool paused) override { this->paused = paused; }

  bool IsInitialised() const { return initialised; }
  bool Consent() const { return consent; }
  const std::string& UserId() const { return userId; }
  bool IsBannerOnScreen() const;
  int Impressions() const { return impressions; }

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
  };

  /// Ends a load as the settings of its kind say: `done(true)` with an advert, `done(false)` without.
  void Load(Slot& slot, const AdvertBehaviour& behaviour, const Callback<void(bool)>& done);
  std::string WhyNoAdvert() const;
  void Impression(const std::string& adUnit, const std::string& placement, double revenue);
  void ShowBannerIfWanted();
  void Later(Action action) { timers.After(Wait::NextFrame(), std::move(action)); }

  const ServicesConfig config;
  Disposables timers{*this};
  bool initialising = false;
  bool initialised = false;
  bool consent = true;
  bool tracksNetwork = false;
  bool clientSideCallbacks = false;
  bool paused = false;
  std::string userId;
  Slot interstitial;
  Slot rewarded;
  Slot banner;
  bool bannerWanted = false;
  bool bannerCounted = false;  ///< The loaded banner's impression has been reported.
  int impressions = 0;
};

}  // namespace orvell
