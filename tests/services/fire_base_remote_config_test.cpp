/*
 * Covers the path from `remote_config.json` to the typed getters, and the readiness polling that
 * has to succeed before anything is fetched. Until analytics has started, and after a failed
 * fetch, a getter returns the default its caller passes. The readiness tests step the game clock
 * to just before and just after a poll, letting the worker thread's answer in at each frame, so
 * the order of events does not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include "foundation/constant.h"
#include "services/analytics.h"
#include "services/fire_base_remote_config.h"
#include "tests/services/services_fixture.h"

namespace orvell {
namespace {

using RemoteConfigTest = ServicesFixture;

// Mixes plain and quoted values on purpose: 3 and "0.5" both read as numbers, true and "false"
// both as switches, while "two" reads as no number at all.
constexpr const char* kRemote = R"({"time_wait_ads": 3, "min_value_revenue": "0.5", "active_aoa": true,
  "MOVING_JOYSTICK": "false",
  "linkmoregame": "https://orvell.example/more", "config_max_day_send_revenue": "two"})";

TEST_F(RemoteConfigTest, EveryGetterGivesItsDefaultUntilTheServiceHasStarted) {
  Write("remote_config.json", kRemote);
  Start();
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 15);
  EXPECT_EQ(FireBaseRemoteConfig::GetBoolConfig("active_aoa", false), false);
  EXPECT_EQ(FireBaseRemoteConfig::GetStringConfig("linkmoregame", "x"), "x");
  // The file already says "false", so true here shows that the constant still has its own default.
  EXPECT_TRUE(Constant::MOVING_JOYSTICK());
  RunUntilAnalyticsStarts();
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 3);
  EXPECT_FALSE(Constant::MOVING_JOYSTICK()) << "the game's constants read the remote switches";
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsAndWhatDoesNotReadGivesTheDefault) {
  Write("remote_config.json", kRemote);
  Start();
  RunUntilAnalyticsStarts();
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 3);
  EXPECT_FLOAT_EQ(FireBaseRemoteConfig::GetFloatConfig("min_value_revenue", 1.0F), 0.5F);
  EXPECT_TRUE(FireBaseRemoteConfig::GetBoolConfig("active_aoa", false));
  EXPECT_EQ(FireBaseRemoteConfig::GetStringConfig("linkmoregame", ""), "https://orvell.example/more");
  // "two" is present but is no integer, so the caller's 1 comes back; the float read of a link
  // below falls back the same way.
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1), 1);
  EXPECT_FLOAT_EQ(FireBaseRemoteConfig::GetFloatConfig("linkmoregame", 1.0F), 1.0F);
  EXPECT_EQ(FireBaseRemoteConfig::GetLongConfig("time_wait_ads", 0), 3);
  EXPECT_DOUBLE_EQ(FireBaseRemoteConfig::GetDoubleConfig("min_value_revenue", 0), 0.5);
  EXPECT_TRUE(FireBaseRemoteConfig::GetBoolConfig("STATIC_JOYSTICK", true)) << "a key that is not there";
}

TEST_F(RemoteConfigTest, AMissingOrMalformedFileIsAFailedFetchThatKeepsTheDefaults) {
  // The empty text stands for no file at all; the others are broken JSON, a list at the top level
  // and an object as a value.
  for (const char* file : {"", "{not json", R"(["a list"])", R"({"nested": {"a": 1}})"}) {
    SCOPED_TRACE(file);
    // The data folder outlives the restarts in this loop, so the previous case's file has to go
    // first.
    std::filesystem::remove(folder / "remote_config.json");
    if (*file != '\0') Write("remote_config.json", file);
    Start();
    testing::internal::CaptureStderr();
    RunUntilAnalyticsStarts();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("remote_config.json cannot be fetched"), std::string::npos) << log;
    EXPECT_EQ(RemoteConfig().Info().status, LastFetchStatus::Failure);
    // The whole file is refused, so even a key that it names gives the default.
    EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("nested", 15), 15);
    EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 15);
  }
}

/// The readiness check answers on a worker thread after the time that `services.yaml` gives.
class ReadinessTest : public ServicesFixture {
 protected:
  void StartReadyAfter(const std::string& readiness) {
    Write("services.yaml", "analytics: " + readiness);
    Start();
  }
  /// Runs frames until `seconds` of game time, letting the worker's answer in on the way.
  void RunTo(double seconds) {
    // The small margin absorbs the rounding of many added sixtieths, which could otherwise cost
    // one frame too many.
    while (Time::Now() < seconds - 1e-6) {
      engine->Frame(1.0 / 60);
      AnalyticsStandIn().Settle();
    }
  }
};

TEST_F(ReadinessTest, ACheckAnsweredAfterThreeSecondsStartsAnalyticsAtTheFourthPollAndAsksForTheIdASecondLater) {
  StartReadyAfter("{readiness: ready, readySeconds: 2.5}");
  // With polls at 0, 1, 2 and 3 s, an answer at 2.5 s comes after the third and waits for the
  // fourth. So at 2.95 s the check is done but nothing has started, and at 3.05 s it has; the id
  // follows at about 4 s, between the next two stops.
  RunTo(2.95);
  EXPECT_EQ(Firebase().Readiness(), VerifyFirebase::Done);
  EXPECT_FALSE(Firebase().FirebaseInitialized()) << "the third poll found it still checking";
  RunTo(3.05);
  EXPECT_TRUE(Firebase().FirebaseInitialized());
  EXPECT_TRUE(FireBaseRemoteConfig::IsInitSuccess());
  RunTo(3.9);
  EXPECT_TRUE(FirebaseManager::FirebaseID().empty());
  RunTo(4.2);
  EXPECT_FALSE(FirebaseManager::FirebaseID().empty());
}

TEST_F(ReadinessTest, ACheckStillUnansweredAtTheSixthPollIsLoggedOnceAndNothingStartsEvenIfItAnswersLater) {
  // 5.5 s lies just past the sixth poll at 5 s, so the answer does arrive, but after the polling
  // has given up.
  StartReadyAfter("{readiness: ready, readySeconds: 5.5}");
  testing::internal::CaptureStderr();
  RunTo(12);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Firebase().Readiness(), VerifyFirebase::Done);
  EXPECT_FALSE(Firebase().FirebaseInitialized());
  const std::size_t first = log.find("analytics did not start in time");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("analytics did not start in time", first + 1), std::string::npos);
}

TEST_F(ReadinessTest, ACheckThatFailsOrNeverAnswersLeavesAnalyticsOff) {
  for (const char* readiness : {"{readiness: fails, readySeconds: 0.5}", "{readiness: never}"}) {
    SCOPED_TRACE(readiness);
    StartReadyAfter(readiness);
    RunTo(10);
    EXPECT_FALSE(Firebase().FirebaseInitialized());
    EXPECT_FALSE(FireBaseRemoteConfig::IsInitSuccess());
    // Logging while analytics is off must leave no line in the event file.
    Analytics::LogLevelStart(1);
    EXPECT_TRUE(Events().empty());
  }
}

TEST_F(ReadinessTest, ASecondRootDestroysItselfWithoutStartingAnything) {
  StartReadyAfter("{readiness: ready, readySeconds: 0.2}");
  SDKKVManager* first = SDKKVManager::Instance;
  SceneObject& second = SpawnRoot();
  EXPECT_EQ(SDKKVManager::Instance, first);
  // No frame has run since the spawn, so the second root gave way while it was being created.
  EXPECT_TRUE(second.IsDestroyed());
  RunTo(3);
  EXPECT_EQ(Mediation().Impressions(), 0);
  EXPECT_TRUE(Mediation().IsInitialised()) << "the first one started the mediation";
}

}  // namespace
}  // namespace orvell
