#include "foundation/constant.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

using ConstantTest = EngineFixture;

TEST_F(ConstantTest, FlagsOwnedElsewhereKeepTheirDefaultsUntilTheirOwnersFillThem) {
  Start();
  EXPECT_TRUE(Constant::MOVING_JOYSTICK());
  EXPECT_FALSE(Constant::STATIC_JOYSTICK());
  EXPECT_FALSE(Constant::IS_TESTER_ORVELL());
  EXPECT_TRUE(Constant::ACTIVE_CONSENT());

  Constant::Sources().remoteFlag = [](std::string_view key, bool fallback) {
    return key == "STATIC_JOYSTICK" || !fallback;
  };
  Constant::Sources().developerMode = [] { return true; };
  Application::Encrypted().SetBool(Constant::CONSENT_SETUP, false);
  EXPECT_FALSE(Constant::MOVING_JOYSTICK());
  EXPECT_TRUE(Constant::STATIC_JOYSTICK());
  EXPECT_TRUE(Constant::IS_TESTER_ORVELL());
  EXPECT_FALSE(Constant::ACTIVE_CONSENT());

  // A new game starts from the defaults again.
  Start();
  EXPECT_TRUE(Constant::MOVING_JOYSTICK());
  EXPECT_FALSE(Constant::IS_TESTER_ORVELL());
}

TEST(Constant, PersistedKeysEndWithThePackageId) {
  EXPECT_EQ(Constant::PLAYER_DATA, "PLAYER_DATA_com.brux.vornish.survival");
  EXPECT_EQ(Constant::EQUIPMENT_DATA, "EQUIPMENT_DATA_com.brux.vornish.survival");
}

}  // namespace
}  // namespace orvell
