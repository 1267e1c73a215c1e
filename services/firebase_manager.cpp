/*
 * Brings up analytics and then the remote configuration. InitInfo starts a dependency check that
 * answers on a worker thread through a shared atomic, and the InitFirebase routine polls that once
 * a second, so the remaining steps run in the routine and not on the worker. After a successful
 * check it enables the services, calls OnInitSuccess and, a second later, asks for the analytics
 * id.
 */
#include "services/firebase_manager.h"

#include <fmt/core.h>

#include <exception>

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "services/analytics_service.h"
#include "services/fire_base_remote_config.h"
#include "services/platform_services.h"

namespace orvell {
namespace {

const Registered<FirebaseManager> kFirebaseManager;

/// Polls that may find the check unanswered; the last is 5 seconds after the first.
constexpr int kPolls = 6;

struct FirebaseId {
  std::string id;
};

AnalyticsService* Service() { return PlatformServices::Current().analytics.get(); }

}  // namespace

// The state is held by shared pointer because the check's callback keeps its own copy, and can
// store its answer even if the component has been destroyed meanwhile.
FirebaseManager::FirebaseManager()
    : firebaseReady(std::make_shared<std::atomic<VerifyFirebase>>(VerifyFirebase::Verifying)) {}

std::string& FirebaseManager::FirebaseID() { return EngineLocal<FirebaseId>().id; }

void FirebaseManager::InitInfo() {
  AnalyticsService* service = Service();
  try {
    // Thrown so that a missing service ends in the same handler as a check that cannot be started.
    if (service == nullptr) throw std::runtime_error("there is no analytics service");
    service->CheckAndFixDependencies([ready = firebaseReady](DependencyStatus status) {
      if (status == DependencyStatus::Available) {
        ready->store(VerifyFirebase::Done);
      } else {
        ready->store(VerifyFirebase::Error);
        Log::Error(fmt::format("analytics cannot start: its dependencies are not met ({})", static_cast<int>(status)));
      }
    });
  } catch (const std::exception& error) {
    firebaseReady->store(VerifyFirebase::Error);
    Log::Error(fmt::format("analytics cannot start: {}", error.what()));
  }
  // Started even after a failure; the routine then reads Error at its first poll and ends.
  StartRoutine(InitFirebase());
}

Routine FirebaseManager::InitFirebase() {
  for (int polls = 0;;) {
    VerifyFirebase status = firebaseReady->load();
    if (status == VerifyFirebase::Error) co_return;
    if (status == VerifyFirebase::Verifying && ++polls == kPolls) {
      Log::Error("analytics did not start in time");
      // Polls fall at 0, 1, 2, 3, 4 and 5 seconds. If the sixth still finds Verifying, the state
      // is read once more, so that an answer arriving just then is used.
      status = firebaseReady->load();
      if (status != VerifyFirebase::Done) co_return;
    }
    if (status == VerifyFirebase::Done) {
      InitializeFirebase();
      co_await Wait::Seconds(1);
      // False when InitializeFirebase caught an exception, in which case no id is requested.
      if (_firebaseInitialized) {
        try {
          GetFirebaseID();
        } catch (const std::exception& error) {
          Log::Error(fmt::format("the analytics id cannot be asked for: {}", error.what()));
        }
      }
      co_return;
    }
    co_await Wait::Seconds(1);
  }
}

void FirebaseManager::InitializeFirebase() {
  _firebaseInitialized = true;
  FireBaseRemoteConfig::IsInitSuccess() = true;
  try {
    FireBaseRemoteConfig::FetchDataReal();
    if (AnalyticsService* service = Service()) service->SetAnalyticsCollectionEnabled(true);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("analytics failed to start: {}", error.what()));
    _firebaseInitialized = false;
    return;
  }
  // Reached only if nothing above threw, so listeners run with collection enabled and the fetch
  // already requested.
  if (OnInitSuccess) OnInitSuccess();
}

void FirebaseManager::GetFirebaseID() {
  AnalyticsService* service = Service();
  if (service == nullptr) return;
  // Captures nothing of the component, so a late answer does not depend on it. An error leaves the
  // stored id as it was.
  service->GetAnalyticsInstanceId([](const std::string& id, const std::string& error) {
    if (!error.empty()) {
      Log::Error(fmt::format("the analytics id was not given: {}", error));
    } else {
      FirebaseID() = id;
    }
  });
}

}  // namespace orvell
