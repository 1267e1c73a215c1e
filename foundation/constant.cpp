#include "foundation/constant.h"

#include "engine/application.h"
#include "engine/core/engine_local.h"
#include "engine/storage/preferences.h"

namespace orvell {
namespace {

constexpr bool EndsWithPackage(std::string_view key) { return key.ends_with(Constant::PACKAGE_ID); }
static_assert(EndsWithPackage(Constant::PLAYER_DATA) && EndsWithPackage(Constant::EQUIPMENT_DATA) &&
              EndsWithPackage(Constant::GDPR_SHOWED) && EndsWithPackage(Constant::CONSENT_SETUP));

bool RemoteFlag(std::string_view key, bool fallback) {
  const auto read = Constant::Sources().remoteFlag;
  return read != nullptr ? read(key, fallback) : fallback;
}

}  // namespace

ConstantSources& Constant::Sources() { return EngineLocal<ConstantSources>(); }

bool Constant::ACTIVE_CONSENT() { return Application::Encrypted().GetBool(CONSENT_SETUP, true); }

bool Constant::MOVING_JOYSTICK() { return RemoteFlag("MOVING_JOYSTICK", true); }

bool Constant::STATIC_JOYSTICK() { return RemoteFlag("STATIC_JOYSTICK", false); }

bool Constant::IS_TESTER_ORVELL() {
  const auto read = Sources().developerMode;
  return read != nullptr ? read() : Application::IsDeveloper();  // Started with --developer.
}

}  // namespace orvell
