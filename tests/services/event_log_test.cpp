/*
 * Checks the event log against a real file in a temporary folder: its size limit, its one-line
 * JSON records and its silence without a folder. An engine exists around each test because the log
 * takes its timestamps from the engine's clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "services/standins/event_log.h"

namespace orvell {
namespace {

class EventLogTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("orvell-event-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine.emplace(EngineSetup{});
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / "events.jsonl");
    // `parse` throws on a torn record, so reading the file back also proves that each line is
    // whole JSON.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::filesystem::path folder;
  std::optional<Engine> engine;
};

TEST_F(EventLogTest, TheFileStaysWithinItsLimitByDroppingItsOlderHalf) {
  constexpr std::size_t kLimit = 4096;
  EventLog log(folder, kLimit);
  for (int i = 0; i < 500; ++i) {
    log.Append("analytics", "tick", {{"n", i}});
    // Checked after each append, as the limit must hold at every moment and not just at the end.
    ASSERT_LE(std::filesystem::file_size(log.Path()), kLimit);
  }
  const std::vector<nlohmann::json> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["parameters"]["n"], 499) << "the newest stays";
  // A record takes at least some 95 bytes, so 4096 bytes hold about 42 of them and the first must
  // lie far above 400.
  EXPECT_GT(lines.front()["parameters"]["n"], 400) << "the oldest went";
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_EQ(lines[i]["parameters"]["n"], lines[i - 1]["parameters"]["n"].get<int>() + 1);
}

TEST_F(EventLogTest, ATextWithLineBreaksOrBrokenBytesStaysOneLine) {
  EventLog log(folder, 1 << 20);
  // A raw line break would split the record, and the JSON library's `dump` throws by default on
  // the byte 0xFF, which is not valid UTF-8.
  log.Append("attribution", "odd", {{"text", "a\nb\xff"}});
  const std::vector<nlohmann::json> lines = Lines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0]["service"], "attribution");
  EXPECT_EQ(lines[0]["time"], "1970-01-01T00:00:00.000Z");
}

TEST_F(EventLogTest, WithoutADataFolderNothingIsWritten) {
  EventLog log({}, 1 << 20);
  log.Append("analytics", "tick", nlohmann::ordered_json::object());
  EXPECT_TRUE(log.Path().empty());
}

}  // namespace
}  // namespace orvell
