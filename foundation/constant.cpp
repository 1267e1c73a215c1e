/*
 * Answers the settings that are looked up at run time, and checks the fixed storage keys while
 * compiling.
 */
#include "foundation/constant.h"

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "screens/framework/ui_manager.h"
#include "services/fire_base_remote_config.h"

namespace orvell {
namespace {

constexpr bool EndsWithPackage(std::string_view key) { return key.ends_with(Constant::PACKAGE_ID); }
// A listed key without the package id stops the build. A new key is checked only once it is added
// to this list.
static_assert(EndsWithPackage(Constant::PLAYER_DATA) && EndsWithPackage(Constant::EQUIPMENT_DATA) &&
              EndsWithPackage(Constant::GDPR_SHOWED) && EndsWithPackage(Constant::CONSENT_SETUP));

}  // namespace

bool Constant::ACTIVE_CONSENT() { return Application::Encrypted().GetBool(CONSENT_SETUP, true); }

bool Constant::MOVING_JOYSTICK() { return FireBaseRemoteConfig::GetBoolConfig("MOVING_JOYSTICK", true); }

bool Constant::STATIC_JOYSTICK() { return FireBaseRemoteConfig::GetBoolConfig("STATIC_JOYSTICK", false); }

// Asked afresh at each call, so the answer may change once the screen manager exists.
bool Constant::IS_TESTER_ORVELL() {
  // Before the screen manager exists, what the game was started with (--developer).
  return UIManager::Instance != nullptr ? UIManager::Instance->tester : Application::IsDeveloper();
}

}  // namespace orvell
