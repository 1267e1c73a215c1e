#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace orvell {

class AppOpenAd;

/// Shows a full-screen app-open advert once when the first has loaded after the start, and whenever the game comes
/// back to the foreground other than from one of the game's own adverts, while the remote switch "active_aoa" is on.
/// Advert units are tried in three tiers, the first first, until one loads.
class AppOpenAdManager : public Component {
 public:
  /// Hours for which a loaded advert may be shown.
  static constexpr int kFreshHours = 4;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  /// Whether the advert may show when the game comes back to the foreground.
  static bool& ConfigResumeApp();

  bool _isActiveConfigAOA() const;
  const std::string& ID_TIER_1() const { return ID_TIER_1_ANDROID; }
  const std::string& ID_TIER_2() const { return ID_TIER_2_ANDROID; }
  const std::string& ID_TIER_3() const { return ID_TIER_3_ANDROID; }
  /// One of the game's own adverts is on screen.
  bool ResumeFromAds() const;
  bool IsAdAvailable() const;
  bool IsShowingAd() const { return isShowingAd; }
  int TierIndex() const { return tierIndex; }

  void LoadAd() { _loadAd(); }
  void ShowAdIfAvailable();

  bool _defaultActiveAOA = false;
  /// From the services' settings.
  std::string ID_TIER_1_ANDROID, ID_TIER_2_ANDROID, ID_TIER_3_ANDROID;
  std::string ID_TIER_1_IOS, ID_TIER_2_IOS, ID_TIER_3_IOS;  ///< Another platform's; not used.

 private:
  void _loadAd();
  const std::string& UnitOfTier() const;

  std::shared_ptr<AppOpenAd> ad;
  UtcTime loadTime;
  bool isShowingAd = false;
  bool showFirstOpen = false;
  int tierIndex = 1;
};

}  // namespace orvell
