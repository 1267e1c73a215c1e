#include <gtest/gtest.h>

#include <chrono>

#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

using PlaytestDriver = ScenarioFixture;

TEST_F(PlaytestDriver, ReportsTheStateBeforeTheFirstFrame) {
  Launch({});
  const Json state = State();
  EXPECT_EQ(state["State"], "MainUi");
  EXPECT_EQ(state["run"]["maxHp"], 0);
  Do("wait 0.1");
  EXPECT_GT(State()["run"]["maxHp"].get<float>(), 0);
}

TEST_F(PlaytestDriver, KeptToTheWallClockItPlaysNoFasterThanTheSoundDeviceHearsIt) {
  Launch({});
  KeepRealTime();
  const auto start = std::chrono::steady_clock::now();
  Do("wait 0.5");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(490));
}

}  // namespace
}  // namespace orvell
