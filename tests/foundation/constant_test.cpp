/*
 * Checks that the flags hold their defaults until a remote value, a stored setting or the
 * developer start overrides them, and pins the exact keys of the saved data.
 */
#include "foundation/constant.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fixed_remote_config.h"

namespace orvell {
namespace {

using ConstantTest = EngineFixture;

TEST_F(ConstantTest, FlagsKeepTheirDefaultsUntilTheRemoteConfigurationOrTheStartSetsThem) {
  Start();
  EXPECT_TRUE(Constant::MOVING_JOYSTICK());
  EXPECT_FALSE(Constant::STATIC_JOYSTICK());
  EXPECT_FALSE(Constant::IS_TESTER_ORVELL());
  EXPECT_TRUE(Constant::ACTIVE_CONSENT());

  FixedRemoteConfig& remote = UseFixedRemoteConfig();
  remote.values = {{"STATIC_JOYSTICK", "true"}, {"MOVING_JOYSTICK", "false"}};
  // Consent is switched through the encrypted preferences, unlike the two joystick flags, which
  // follow the remote values. All three change without a restart, because the flags are functions
  // evaluated at each call.
  Application::Encrypted().SetBool(Constant::CONSENT_SETUP, false);
  EXPECT_FALSE(Constant::MOVING_JOYSTICK());
  EXPECT_TRUE(Constant::STATIC_JOYSTICK());
  EXPECT_FALSE(Constant::ACTIVE_CONSENT());

  // A new game starts from the defaults again.
  Start();
  EXPECT_TRUE(Constant::MOVING_JOYSTICK());
  EXPECT_FALSE(Constant::IS_TESTER_ORVELL());

  // Before the screen manager exists, developer mode is what the game was started with.
  engine.emplace(EngineSetup{.content = content, .seed = 1, .developer = true});
  EXPECT_TRUE(Constant::IS_TESTER_ORVELL());
}

TEST(Constant, PersistedKeysEndWithThePackageId) {
  // Data is stored under these exact strings, so a changed key would no longer find an existing
  // save.
  EXPECT_EQ(Constant::PLAYER_DATA, "PLAYER_DATA_com.brux.vornish.survival");
  EXPECT_EQ(Constant::EQUIPMENT_DATA, "EQUIPMENT_DATA_com.brux.vornish.survival");
}

}  // namespace
}  // namespace orvell
