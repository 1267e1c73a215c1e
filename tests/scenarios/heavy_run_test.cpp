#include "tests/scenarios/heavy_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvell {
namespace {

/// The benchmark's heaviest frame is the game's own: a real endless run, armed and crowded as it claims.
TEST(HeavyRunTest, AnEndlessRunHoldsItsCrowdSixEvolvedWeaponsAndItsOrbsAndDrawsThemInFewBatches) {
  HeavyRun run({});
  std::size_t batches = 0;
  for (int frame = 0; frame < 60; ++frame) batches = std::max(batches, run.Frame().batches);
  EXPECT_EQ(run.Evolutions(), 6);
  EXPECT_GE(run.Enemies(), 700);
  EXPECT_GE(run.Orbs(), 1000);
  EXPECT_LE(batches, 30U);
}

}  // namespace
}  // namespace orvell
