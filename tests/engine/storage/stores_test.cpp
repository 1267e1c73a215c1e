/*
 * Tests that two preference stores, one sealed and one in the clear, keep their values in a shared
 * file through reopening, killed processes, damaged bytes and failing writes. Most tests follow
 * one path: write through a Stores, let a commit or its destructor save, then open another on the
 * same folder and compare the values and the health it reports. The scopes in braces matter,
 * because a folder is refused while another Stores holds it, and because leaving one is itself a
 * save. Children made by fork stand for games that end without running destructors.
 */
#include "engine/storage/stores.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include "engine/application.h"
#include "engine/storage/disk.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

namespace fs = std::filesystem;

using Value = Preferences::Value;

// Calls the setter of the type that the value holds at that moment.
void Put(Preferences& preferences, const std::string& key, const Value& value) {
  std::visit(
      [&](const auto& content) {
        using T = std::decay_t<decltype(content)>;
        // The types are matched exactly, since a bool would also convert to an int or a float. The
        // branches that do not match are dropped at compile time; SetBool would not compile with a
        // string.
        if constexpr (std::is_same_v<T, std::string>) preferences.SetString(key, content);
        if constexpr (std::is_same_v<T, bool>) preferences.SetBool(key, content);
        if constexpr (std::is_same_v<T, int>) preferences.SetInt(key, content);
        if constexpr (std::is_same_v<T, float>) preferences.SetFloat(key, content);
      },
      value);
}

/// What the getter of the value's type reads, as bytes, so that floats compare bit for bit.
std::string Got(const Preferences& preferences, const std::string& key, const Value& like) {
  // Only the type of the given value is used, not its content. The case numbers are positions in
  // the variant, so they must change along with the order of its alternatives.
  switch (like.index()) {
    case 0:
      return EncodeValue(preferences.GetString(key, "absent"));
    case 1:
      // A bool has no spare value that could stand for a missing key, so the key is looked up
      // first. The other types use a fallback that none of the tested values equals.
      return preferences.Has(key) ? EncodeValue(preferences.GetBool(key)) : "absent";
    case 2:
      return EncodeValue(preferences.GetInt(key, -7));
    default:
      return EncodeValue(preferences.GetFloat(key, -7));
  }
}

std::string Contents(const fs::path& path) { return ReadFile(path); }

void Overwrite(const fs::path& path, std::size_t offset, std::string_view bytes) {
  // Opening for both reading and writing keeps the rest of the file; opening for writing alone
  // would empty it.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class StoresTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The process number and the test's name keep parallel runs apart. The folder is only named
    // here, and the stores create it.
    folder = fs::path(testing::TempDir()) / fmt::format("orvell-stores-{}-{}", ::getpid(),
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path Live() const { return folder / "saves.sqlite"; }

  /// The files set aside so far, oldest first.
  std::vector<fs::path> SetAside() const {
    std::vector<fs::path> files;
    // This folder appears only once something has been set aside.
    if (fs::exists(folder / "damaged")) {
      for (const auto& entry : fs::directory_iterator(folder / "damaged")) files.push_back(entry.path());
    }
    // A directory is listed in no particular order. Oldest first holds because the names sort by
    // age.
    std::sort(files.begin(), files.end());
    return files;
  }

  fs::path folder;
};

TEST_F(StoresTest, EveryTypeReadsBackAtOnceAndAfterAReopenInBothStores) {
  // Values at the edges of each type. The string with a zero byte needs its length, 6 + 1 + 5 =
  // 12, or it would end at the zero. Negative zero equals zero as a float, so only its bytes tell
  // the two apart.
  const std::vector<std::pair<std::string, Value>> values = {
      {"empty", std::string()},
      {"words", std::string("a few words, ünïcödé ✓")},
      {"zero byte", std::string("before\0after", 12)},
      {"long", std::string(5000, 'x')},
      {"yes", true},
      {"no", false},
      {"int zero", 0},
      {"int low", INT_MIN},
      {"int high", INT_MAX},
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"largest", std::numeric_limits<float>::max()},
      {"minus infinity", -std::numeric_limits<float>::infinity()},
  };
  {
    Stores stores(folder);
    for (Preferences* preferences : {&stores.Encrypted(), &stores.Plain()}) {
      for (const auto& [key, value] : values) {
        Put(*preferences, key, value);
        EXPECT_EQ(Got(*preferences, key, value), EncodeValue(value)) << key;
      }
      // One key is deleted before it was ever committed, the other is committed first and deleted
      // later, so that its row has to leave the file.
      preferences->SetString("gone", "soon");
      preferences->Delete("gone");
      preferences->SetInt("deleted after a commit", 1);
    }
    stores.Encrypted().SetString("secret", "only for the sealed store");
    stores.Plain().SetString("open", "written in the clear");
    stores.Commit();
    // No commit follows, so these deletions reach the file only when the stores close at the end
    // of the scope.
    stores.Encrypted().Delete("deleted after a commit");
    stores.Plain().Delete("deleted after a commit");
  }

  Stores stores(folder);
  for (Preferences* preferences : {&stores.Encrypted(), &stores.Plain()}) {
    for (const auto& [key, value] : values) EXPECT_EQ(Got(*preferences, key, value), EncodeValue(value)) << key;
    EXPECT_FALSE(preferences->Has("gone"));
    EXPECT_FALSE(preferences->Has("deleted after a commit"));
    // A getter of another type gives its fallback.
    EXPECT_EQ(preferences->GetInt("words", 42), 42);
    EXPECT_EQ(preferences->GetString("int high", "fallback"), "fallback");
    EXPECT_EQ(preferences->GetFloat("int high", 2.5f), 2.5f);
    // The stored 0 is not turned into false: a bool was asked for and an int is there, so the
    // fallback true comes back.
    EXPECT_TRUE(preferences->GetBool("int zero", true));
  }
  const StoreHealth& health = stores.Health();
  EXPECT_FALSE(health.savingFails || health.setAside || health.restored);

  // Searches the raw bytes of the file. Finding the plain text shows that the search would also
  // have found the secret, had it been written in the clear.
  const std::string file = Contents(Live());
  EXPECT_NE(file.find("written in the clear"), std::string::npos);
  EXPECT_EQ(file.find("only for the sealed store"), std::string::npos);
  EXPECT_EQ(fs::file_size(folder / "saves.key"), 32u);
  // The mask drops the set-user, set-group and sticky bits; of the rest, only the owner's reading
  // and writing may be set.
  EXPECT_EQ(fs::status(folder / "saves.key").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoresTest, WithNoFolderTheStoresLiveInMemory) {
  Stores stores;
  stores.Encrypted().SetInt("coins", 3);
  stores.Commit();
  EXPECT_EQ(stores.Encrypted().GetInt("coins"), 3);
  // Having nowhere to write to does not count as a failure to save.
  EXPECT_FALSE(stores.Health().savingFails);
}

/// Each frame writes its number into every key of both stores, and tells the parent once it is committed.
[[noreturn]] void CommitFramesUntilKilled(const fs::path& folder, int toParent) {
  Stores stores(folder);
  // Goes on from the last frame saved, so the numbers keep rising from one killed child to the
  // next.
  for (int frame = stores.Plain().GetInt("frame") + 1;; ++frame) {
    for (int key = 0; key < 20; ++key) {
      stores.Encrypted().SetInt(fmt::format("coins {}", key), frame);
      // Padding to 2000 characters makes a frame at least 40,000 bytes of notes, so a commit takes
      // long enough for a kill to land inside it.
      stores.Plain().SetString(fmt::format("note {}", key), fmt::format("{:0>2000}", frame));
    }
    stores.Plain().SetInt("frame", frame);
    stores.Commit();
    // Told only after the commit, so the parent's number is never ahead of what was saved. If the
    // pipe fails, the child must leave here and not run on into the parent's tests.
    if (::write(toParent, &frame, sizeof frame) != sizeof frame) ::_exit(1);
  }
}

// All rounds share one folder, so each child starts from whatever the last kill left behind.
TEST_F(StoresTest, AGameKilledAtAnyMomentReopensWithExactlyOneCommittedFrame) {
  std::mt19937 random(11);
  int reported = 0;
  for (int round = 0; round < 30; ++round) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      CommitFramesUntilKilled(folder, ends[1]);
    }
    ::close(ends[1]);
    // Waits for 3 to 17 frames; the sleep of up to 4 milliseconds then lets the kill fall anywhere
    // in the next ones.
    const int frames = 3 + static_cast<int>(random() % 15);
    for (int told = 0; told < frames && ::read(ends[0], &reported, sizeof reported) == sizeof reported; ++told) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reads what the child still told of after the counting stopped. The loop ends because the
    // child is dead and the parent has closed its own writing end; with that end open, the read
    // would wait for ever.
    for (int frame = 0; ::read(ends[0], &frame, sizeof frame) == sizeof frame;) reported = frame;
    ::close(ends[0]);

    Stores stores(folder);
    const int saved = stores.Plain().GetInt("frame");
    // The frame after the last one told of may have been committed just before the kill.
    EXPECT_TRUE(saved == reported || saved == reported + 1) << saved << " after " << reported;
    // Every key of both stores must carry the same number. With 13 saved, a single 12 would mean
    // that a commit had been written in part.
    for (int key = 0; key < 20; ++key) {
      EXPECT_EQ(stores.Encrypted().GetInt(fmt::format("coins {}", key)), saved);
      EXPECT_EQ(stores.Plain().GetString(fmt::format("note {}", key)), fmt::format("{:0>2000}", saved));
    }
    EXPECT_FALSE(stores.Health().setAside || stores.Health().restored);
    // The next child goes on from the saved frame, which may be one past the last one told of.
    reported = saved;
  }
}

TEST_F(StoresTest, ADamagedLiveFileIsSetAsideAndTheLastGoodCopyStandsIn) {
  // The header of an SQLite file is its first 100 bytes. The other two leave it whole and harm
  // what lies from 4096 on, so opening must look further than the start.
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages = {
      {"garbage over the header", [](const fs::path& file) { Overwrite(file, 0, std::string(100, 'x')); }},
      {"a page overwritten", [](const fs::path& file) { Overwrite(file, 4096, std::string(64, '\xff')); }},
      {"cut short", [](const fs::path& file) { fs::resize_file(file, 4096 + 100); }},
  };
  {
    // Closing saves the values and also leaves the copy that the repairs below draw on.
    Stores stores(folder);
    stores.Encrypted().SetString("profile", "{\"coins\":40}");
    stores.Plain().SetFloat("revenue", 0.25f);
  }
  for (std::size_t damage = 0; damage < damages.size(); ++damage) {
    const auto& [name, harm] = damages[damage];
    // Each round harms the file that the round before had mended, so a repair must leave a copy
    // good enough for the next one.
    harm(Live());
    // Taken before the stores open, as opening moves this file away and puts another in its place.
    const std::string damaged = Contents(Live());
    {
      Stores stores(folder);
      EXPECT_TRUE(stores.Health().setAside) << name;
      EXPECT_TRUE(stores.Health().restored) << name;
      EXPECT_EQ(stores.Encrypted().GetString("profile"), "{\"coins\":40}") << name;
      EXPECT_EQ(stores.Plain().GetFloat("revenue"), 0.25f) << name;
      // Each damage is kept apart from the ones before.
      ASSERT_EQ(SetAside().size(), damage + 1) << name;
      EXPECT_EQ(Contents(SetAside().back()), damaged) << name;
    }
    // A second opening finds nothing wrong, which shows that the repair itself was saved.
    Stores mended(folder);
    EXPECT_FALSE(mended.Health().setAside || mended.Health().restored) << name;
    EXPECT_EQ(mended.Encrypted().GetString("profile"), "{\"coins\":40}") << name;
  }
}

TEST_F(StoresTest, ALiveFileLostBeforeItsRepairIsCommittedIsTakenFromTheCopy) {
  {
    Stores stores(folder);
    stores.Encrypted().SetInt("coins", 40);
  }
  // The live file is simply gone here, so the value can come only from the copy.
  fs::remove(Live());
  Stores stores(folder);
  EXPECT_TRUE(stores.Health().restored);
  EXPECT_EQ(stores.Encrypted().GetInt("coins"), 40);
}

TEST_F(StoresTest, ADamagedValueIsSetAsideAndTheLastGoodCopyStandsIn) {
  const std::string key = "profile of the test";
  {
    Stores stores(folder);
    stores.Encrypted().SetString(key, "{\"coins\":40}");
    stores.Encrypted().SetInt("without a copy", 3);
    stores.Commit();
  }
  // The sealed bytes follow the key in the file's row.
  const std::string file = Contents(Live());
  const std::size_t at = file.find(key);
  ASSERT_NE(at, std::string::npos);
  // The key must stand in the file just once, or the changed byte could belong to something other
  // than this value.
  ASSERT_EQ(file.find(key, at + 1), std::string::npos);
  // Flips the lowest bit of one byte, 30 past the key, which must fall within the sealed bytes.
  // The file keeps its length and structure, so only the check of the value itself can notice.
  Overwrite(Live(), at + key.size() + 30, std::string(1, static_cast<char>(file[at + key.size() + 30] ^ 1)));
  {
    Stores stores(folder);
    EXPECT_TRUE(stores.Health().setAside);
    EXPECT_TRUE(stores.Health().restored);
    EXPECT_EQ(stores.Encrypted().GetString(key), "{\"coins\":40}");
    ASSERT_EQ(SetAside().size(), 1u);
    // The name tells the store and the key, with the spaces replaced by underscores.
    EXPECT_NE(SetAside().front().filename().string().find("encrypted-profile_of_the_test"), std::string::npos);
  }
  Stores mended(folder);
  EXPECT_FALSE(mended.Health().setAside);
  EXPECT_EQ(mended.Encrypted().GetString(key), "{\"coins\":40}");
}

TEST_F(StoresTest, ARefusedTextGivesWayToTheLastGoodCopyOrIsGone) {
  // Stands for a caller's own check of a text; here its first character decides.
  const auto isJson = [](const std::string& text) { return text.starts_with('{'); };
  {
    Stores stores(folder);
    stores.Encrypted().SetString("profile", "{\"coins\":40}");
    stores.Plain().SetString("note", "{}");
  }
  {
    Stores stores(folder);
    // Both texts are stored correctly but refused by the check. The copy dates from the scope
    // above, so it holds a good profile and knows nothing of the new key.
    stores.Encrypted().SetString("profile", "not json");
    stores.Encrypted().SetString("new", "not json either");
    EXPECT_EQ(stores.Encrypted().Read("profile", isJson), "{\"coins\":40}");
    EXPECT_EQ(stores.Encrypted().Read("new", isJson), std::nullopt);
    EXPECT_FALSE(stores.Encrypted().Has("new"));
    EXPECT_EQ(stores.Plain().Read("note", isJson), "{}");
    EXPECT_TRUE(stores.Health().setAside);
    EXPECT_TRUE(stores.Health().restored);
    // One file for each refused text; the note passed the check and was left alone.
    ASSERT_EQ(SetAside().size(), 2u);
    // What is set aside from the encrypted store stays sealed.
    for (const fs::path& file : SetAside()) EXPECT_EQ(Contents(file).find("not json"), std::string::npos);
  }
  Stores stores(folder);
  EXPECT_EQ(stores.Encrypted().GetString("profile"), "{\"coins\":40}");
  EXPECT_FALSE(stores.Encrypted().Has("new"));
}

TEST_F(StoresTest, AFailingDiskKeepsTheOldSaveWholeWhereverTheWriteBreaksOff) {
  const auto disk = std::make_shared<Disk>();
  const auto write = [](Stores& stores, int value) {
    for (int key = 0; key < 30; ++key) {
      stores.Encrypted().SetInt(fmt::format("coins {}", key), value);
      // The value picks the letter as well, 1 giving b and 2 giving c, so a mix of two saves shows
      // in either store.
      stores.Plain().SetString(fmt::format("note {}", key), std::string(200, static_cast<char>('a' + value)));
    }
  };
  const auto holds = [](Stores& stores, int value) {
    for (int key = 0; key < 30; ++key) {
      if (stores.Encrypted().GetInt(fmt::format("coins {}", key)) != value) return false;
      if (stores.Plain().GetString(fmt::format("note {}", key)) != std::string(200, static_cast<char>('a' + value))) {
        return false;
      }
    }
    return true;
  };
  {
    Stores stores(folder, disk);
    write(stores, 1);
  }
  // Every write of the commit in turn is the first that fails, until the commit needs no more. The game is closed
  // while the disk still fails, or the disk recovers first.
  for (int writes = 0;; ++writes) {
    // Each round starts with a save that holds 1 and tries to replace it with 2.
    bool failed;
    const bool recoversFirst = writes % 2 == 1;
    {
      Stores stores(folder, disk);
      // Set after the opening, so that only the writes of the commit and of the closing are
      // counted.
      disk->FailWritesAfter(writes);
      write(stores, 2);
      stores.Commit();
      failed = stores.Health().savingFails;
      // A failed commit must not take back the values in memory.
      EXPECT_TRUE(!failed || holds(stores, 2)) << "the game goes on with what it wrote";
      if (failed && recoversFirst) {
        disk->Recover();
        stores.Commit();
        EXPECT_FALSE(stores.Health().savingFails) << writes;
      }
    }
    // Recovers only after the scope has closed the stores, so in the even rounds the save at
    // closing fails too.
    disk->Recover();
    Stores stores(folder, disk);
    EXPECT_FALSE(stores.Health().setAside || stores.Health().restored) << writes;
    if (!failed) {
      EXPECT_TRUE(holds(stores, 2)) << writes;
      // Guards the test itself: a commit that needed hardly any writes would have tried almost no
      // breaking points.
      ASSERT_GT(writes, 3);
      break;
    }
    // After 3 writes the disk recovered in time and the second commit saved 2; after 4 it did not,
    // and the old 1 must be there whole.
    EXPECT_TRUE(holds(stores, recoversFirst ? 2 : 1)) << "after " << writes << " writes";
    // Saved as the stores close at the end of the round, which puts the old value back for the
    // next one.
    write(stores, 1);
    ASSERT_LT(writes, 500);
  }
}

TEST_F(StoresTest, SavingFailsFromTheFirstStartAndWorksAgainWhenTheDiskRecovers) {
  const auto disk = std::make_shared<Disk>();
  disk->FailWritesAfter(0);  // Not even the key can be written.
  {
    Stores stores(folder, disk);
    stores.Encrypted().SetInt("coins", 5);
    stores.Plain().SetBool("sound", true);
    stores.Commit();
    EXPECT_TRUE(stores.Health().savingFails);
    stores.Commit();
    EXPECT_TRUE(stores.Health().savingFails);
    EXPECT_EQ(stores.Encrypted().GetInt("coins"), 5);

    disk->Recover();
    // This commit must save everything that the failed ones could not, including the sound
    // setting, which is not set again.
    stores.Commit();
    EXPECT_FALSE(stores.Health().savingFails);
    stores.Encrypted().SetInt("coins", 6);
  }
  Stores stores(folder, disk);
  EXPECT_EQ(stores.Encrypted().GetInt("coins"), 6);
  EXPECT_TRUE(stores.Plain().GetBool("sound"));
  EXPECT_FALSE(stores.Health().savingFails || stores.Health().setAside);
}

TEST_F(StoresTest, ASaveThatAFullDiskWillNotGiveAtTheStartIsReadOnceThereIsRoomAndTheGameIsSavedOverIt) {
  const auto disk = std::make_shared<Disk>();
  {
    Stores stores(folder, disk);
    stores.Encrypted().SetInt("coins", 5);
    stores.Plain().SetString("kept", "as it was");
    stores.Plain().SetString("gone", "soon");
  }
  // The disk fails before the stores open, so the trouble shows in their health before anything is
  // set.
  disk->FailWritesAfter(0);
  {
    Stores stores(folder, disk);
    EXPECT_TRUE(stores.Health().savingFails);
    EXPECT_EQ(stores.Encrypted().GetInt("coins"), 5) << "the game plays on from the copy";
    stores.Encrypted().SetInt("coins", 6);
    stores.Plain().Delete("gone");
    stores.Commit();
    EXPECT_TRUE(stores.Health().savingFails);

    disk->Recover();
    // The save is read only now, and the changes made meanwhile are laid over it: coins becomes 6,
    // the deleted key goes, and the untouched one stays as it was.
    stores.Commit();
    EXPECT_FALSE(stores.Health().savingFails) << "saving works again, not only at the next start";
    EXPECT_EQ(stores.Encrypted().GetInt("coins"), 6);
  }
  {
    Stores stores(folder, disk);
    EXPECT_EQ(stores.Encrypted().GetInt("coins"), 6);
    EXPECT_EQ(stores.Plain().GetString("kept"), "as it was");
    EXPECT_FALSE(stores.Plain().Has("gone"));
    EXPECT_FALSE(stores.Health().setAside) << "nothing was damaged";
  }
  disk->FailWritesAfter(0);
  {
    Stores stores(folder, disk);
    stores.Encrypted().SetInt("coins", 7);
    stores.Commit();
    // No commit follows the recovery, so the closing of the stores has to save the 7.
    disk->Recover();
  }
  EXPECT_EQ(Stores(folder, disk).Encrypted().GetInt("coins"), 7) << "room made just before the end is used";
}

TEST_F(StoresTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  {
    Stores first(folder);
    EXPECT_THROW(Stores second(folder), DataFolderInUse);
    // The refused attempt must leave the first stores working; the last line of the test reads
    // this value.
    first.Plain().SetInt("still", 1);
  }
  // Another process, which dies without letting go of anything itself.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // The first stores are closed by now, so the child inherits no hold on the folder.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Stores other(folder);
    const char ready = 1;
    // Sent only once the child holds the folder. The parent waits for this byte, or it might try
    // the folder too early and get it.
    if (::write(ends[1], &ready, 1) != 1) ::_exit(1);
    ::pause();
  }
  char ready = 0;
  ASSERT_EQ(::read(ends[0], &ready, 1), 1);
  EXPECT_THROW(Stores second(folder), DataFolderInUse);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ends[0]);
  ::close(ends[1]);

  // The child was killed and waited for, so its hold ended with the process, with no destructor
  // run.
  Stores later(folder);
  EXPECT_EQ(later.Plain().GetInt("still"), 1);
}

TEST_F(StoresTest, TheEngineSavesEachFrameAtItsEndAndTheRestAtItsExit) {
  const auto setup = [this] { return EngineSetup{.content = ContentOf(""), .dataFolder = folder, .seed = 1}; };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The engine lives in the child alone, so that its sudden end leaves the test running.
    Engine game(setup());
    Application::Encrypted().SetInt("coins", 5);
    game.Frame(1.0 / 60);
    Application::Plain().SetInt("written after the last frame", 1);
    ::_exit(0);  // As a crash ends it: no destructor runs.
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Shows that the child reached its last line; had it stopped earlier, the missing value below
  // would prove nothing.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  {
    Stores stores(folder);
    EXPECT_EQ(stores.Encrypted().GetInt("coins"), 5);
    EXPECT_FALSE(stores.Plain().Has("written after the last frame"));
  }
  {
    // The same write again, but this engine ends through its destructor, which must save what came
    // after the last frame.
    Engine game(setup());
    EXPECT_EQ(Application::Encrypted().GetInt("coins"), 5);
    EXPECT_FALSE(Application::SaveHealth().savingFails);
    Application::Plain().SetInt("written after the last frame", 1);
  }
  Stores stores(folder);
  EXPECT_EQ(stores.Plain().GetInt("written after the last frame"), 1);
}

}  // namespace
}  // namespace orvell
