#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace orvell {

/// Readiness of the analytics and remote-configuration service.
enum class VerifyFirebase { Verifying, Done, Error };

/// Starts analytics and the remote configuration once the service has found itself able to run.
class FirebaseManager : public Component {
 public:
  FirebaseManager();

  /// The analytics instance id once known; nothing else reads it.
  static std::string& FirebaseID();

  bool FirebaseInitialized() const { return _firebaseInitialized; }
  VerifyFirebase Readiness() const { return firebaseReady->load(); }

  void InitInfo();
  /// Polls the readiness at once and then once a second, and starts the service when it is ready.
  Routine InitFirebase();
  void InitializeFirebase();
  void GetFirebaseID();

  /// Run once the service is started.
  Action OnInitSuccess;

 private:
  bool _firebaseInitialized = false;
  /// The readiness check's answer comes on a worker thread, which may outlive this component.
  std::shared_ptr<std::atomic<VerifyFirebase>> firebaseReady;
};

}  // namespace orvell
