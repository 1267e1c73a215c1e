/*
 * Checks how `services.yaml` becomes a `ServicesConfig`: defaults without a file, values from a
 * full one, and defaults again when any part of it is wrong. Each test reads through a real file
 * in the temporary folder, named after the process so that parallel runs do not collide.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/services_config.h"

namespace orvell {
namespace {

class ServicesConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    // Only the name is made here; the file does not exist until `ReadText` writes it, which the
    // test of the defaults relies on.
    file = std::filesystem::temp_directory_path() / ("orvell-services-config-" + std::to_string(::getpid()) + ".yaml");
  }
  void TearDown() override { std::filesystem::remove(file); }

  ServicesConfig ReadText(const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is on disk before `Read`
    // opens it.
    std::ofstream(file) << text;
    return ServicesConfig::Read(file);
  }

  std::filesystem::path file;
};

TEST_F(ServicesConfigTest, WithoutTheFileEverythingHasItsDefault) {
  const ServicesConfig config = ServicesConfig::Read(file);
  EXPECT_EQ(config.mediationAppKey, "4d1f2a7c");
  EXPECT_EQ(config.appOpenUnits[0], "TIER_1_HERE");
  EXPECT_FALSE(config.offline);
  EXPECT_EQ(config.rewarded.load, AdvertBehaviour::Load::Fills);
  EXPECT_EQ(config.readiness, ServicesConfig::Readiness::Ready);
}

TEST_F(ServicesConfigTest, TheFileSetsKeysAndHowEachStandInBehaves) {
  const ServicesConfig config = ReadText(R"(
keys: {mediationAppKey: 0a1b2c3d, attributionDevKey: devkey, appOpenUnits: [u1, u2, u3], adPlatform: house}
network: {offline: true}
adverts:
  rewarded: {load: noFill, loadSeconds: 2.5, showFails: true, revenue: 0.5, rewardReportDelay: 3}
  interstitial: {load: never}
  appOpen: {load: noFill, tiers: [never, noFill, fills]}
analytics: {readiness: never, readySeconds: 4}
remoteConfig: {fetchSeconds: 2}
review: {request: fails, launch: works}
events: {limitBytes: 4096}
)");
  EXPECT_EQ(config.mediationAppKey, "0a1b2c3d");
  EXPECT_EQ(config.attributionDevKey, "devkey");
  EXPECT_EQ(config.appOpenUnits[2], "u3");
  EXPECT_EQ(config.adPlatform, "house");
  EXPECT_TRUE(config.offline);
  EXPECT_EQ(config.rewarded.load, AdvertBehaviour::Load::NoFill);
  EXPECT_EQ(config.rewarded.loadSeconds, 2.5);
  EXPECT_TRUE(config.rewarded.showFails);
  EXPECT_EQ(config.rewarded.revenue, 0.5);
  EXPECT_EQ(config.rewardReportDelay, 3);
  EXPECT_EQ(config.interstitial.load, AdvertBehaviour::Load::Never);
  // The text does not mention the banner, so it keeps its default although its neighbours are set.
  EXPECT_EQ(config.banner.load, AdvertBehaviour::Load::Fills);
  EXPECT_EQ(config.appOpenTiers[0], AdvertBehaviour::Load::Never);
  EXPECT_EQ(config.appOpenTiers[2], AdvertBehaviour::Load::Fills);
  EXPECT_EQ(config.readiness, ServicesConfig::Readiness::Never);
  EXPECT_EQ(config.fetchSeconds, 2);
  EXPECT_TRUE(config.reviewRequestFails);
  // The word "works" must read as no failure, the opposite of "fails" one key earlier.
  EXPECT_FALSE(config.reviewLaunchFails);
  EXPECT_EQ(config.eventsLimitBytes, 4096U);
}

TEST_F(ServicesConfigTest, AMalformedFileIsReportedInOneLineAndIgnoredAsAWhole) {
  // The faults are, in order: a list for a text, an unknown load word, a word for a number, an
  // unknown section, an unknown key, a limit that is too small and an unclosed brace. Each text
  // also sets `offline: true`, so finding it false shows that the valid part was thrown away too.
  for (const char* text : {"keys: {mediationAppKey: [a, b]}\nnetwork: {offline: true}",
                           "network: {offline: true}\nadverts: {rewarded: {load: sometimes}}",
                           "network: {offline: true}\nadverts: {rewarded: {revenue: lots}}",
                           "network: {offline: true}\ncolour: blue", "network: {offline: true, online: false}",
                           "network: {offline: true}\nevents: {limitBytes: 10}", "network: {offline: true\n"}) {
    SCOPED_TRACE(text);
    testing::internal::CaptureStderr();
    const ServicesConfig config = ReadText(text);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(config.offline);
    // Counts line breaks, so a message that spreads over several lines, or a second message,
    // fails.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(file.filename().string() + " is ignored"), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace orvell
