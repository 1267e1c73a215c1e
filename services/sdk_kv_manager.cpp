/*
 * Keeps one root for the services layer: the first to be created becomes the instance, starts the
 * three managers named in its content and stays across scenes, while a later one destroys its own
 * object.
 */
#include "services/sdk_kv_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "foundation/constant.h"
#include "services/ads_manager.h"
#include "services/app_flyer_manager.h"
#include "services/fire_base_remote_config.h"
#include "services/firebase_manager.h"

namespace orvell {
namespace {

const Registered<SDKKVManager> kSDKKVManager;

}  // namespace

void SDKKVManager::Describe(Fields& fields) {
  fields("_adsManager", _adsManager);
  fields("_firebaseManager", _firebaseManager);
  fields("_appFlyerManager", _appFlyerManager);
  fields("IsTestNoAds", IsTestNoAds);
}

void SDKKVManager::OnCreate() {
  if (Instance != nullptr && Instance != this) {
    Destroy(Object());
    return;
  }
  // Comes before InitInfo so that Adverts() and the test switch already answer while the managers
  // start.
  BecomeInstance();
  InitInfo();
  Scene::Current().KeepAcrossScenes(Object());
}

void SDKKVManager::InitInfo() {
  _firebaseManager->OnInitSuccess = [] {};
  _appFlyerManager->InitInfo();
  _adsManager->InitInfo();
  _firebaseManager->InitInfo();
}

}  // namespace orvell
