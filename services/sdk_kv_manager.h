#pragma once

#include "engine/scene/component.h"

namespace orvell {

class AdsManager;
class AppFlyerManager;
class FirebaseManager;

/// The root of the services layer. The first one starts the services and stays across scenes; a later one goes.
class SDKKVManager : public Component, public Singleton<SDKKVManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  orvell::AdsManager* AdsManager() const { return _adsManager; }
  orvell::FirebaseManager* FirebaseManager() const { return _firebaseManager; }
  orvell::AppFlyerManager* AppFlyerManager() const { return _appFlyerManager; }
  /// The advert facade of the live root; none before the services have started.
  static orvell::AdsManager* Adverts() { return Instance ? Instance->_adsManager : nullptr; }

  /// Rewarded adverts and interstitials show none and run their action at once; the banner is not affected.
  bool IsTestNoAds = false;

 private:
  void InitInfo();

  orvell::AdsManager* _adsManager = nullptr;
  orvell::FirebaseManager* _firebaseManager = nullptr;
  orvell::AppFlyerManager* _appFlyerManager = nullptr;
};

}  // namespace orvell
