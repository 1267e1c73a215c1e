#include "engine/storage/stores.h"

#include <fmt/core.h>

#include <ctime>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/secret_box.h"

namespace orvell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLiveFile = "saves.sqlite";
constexpr std::string_view kLogFile = "saves.sqlite-wal";
constexpr std::string_view kSharedLogFile = "saves.sqlite-shm";
constexpr std::string_view kCopyFile = "saves.last-good.sqlite";
constexpr std::string_view kKeyFile = "saves.key";
constexpr std::string_view kLockFile = "saves.lock";
constexpr std::string_view kDamagedFolder = "damaged";

/// How long the last good copy may lag behind the live file. A copy writes the whole file and waits for the disk:
/// nothing once a minute, too much once a frame on a phone's flash. A damaged live file then costs at most a minute
/// of play, and a clean exit copies whatever is left.
constexpr std::chrono::seconds kCopyPeriod{60};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS encrypted (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";

/// UTC to the millisecond, with no colon, so that the name is a file name everywhere.
std::string TimeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:04}-{:02}-{:02}T{:02}-{:02}-{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds);
}

/// A key as part of a file name: what a file name cannot hold becomes `_`.
std::string FileNameOf(std::string_view key) {
  std::string name(key.substr(0, 80));
  for (char& letter : name) {
    const bool safe = std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
    if (!safe) letter = '_';
  }
  return name;
}

// Neither asks the disk in a way that throws: no fault of the disk stops the game.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

void Remove(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
}

}  // namespace

Stores::Stores(const fs::path& folder, std::shared_ptr<Disk> disk) : folder(folder), disk(std::move(disk)) {
  if (folder.empty()) return;
  if (!this->disk) this->disk = std::make_shared<Disk>();
  std::error_code error;
  fs::create_directories(folder, error);
  lock.emplace(folder / kLockFile);
  Load();
  for (Table& table : tables) {
    table.preferences.onRefused = [this, &table](const std::string& key, const Preferences::Value& refused,
                                                 bool restored) {
      SetAsideValue(table, key, Stored(table, refused));
      health.restored = health.restored || restored;
    };
  }
}

Stores::~Stores() {
  Commit();  // A live file that could not be read is tried once more.
  if (!live) return;
  if (copyBehind && !health.savingFails) RefreshCopy();
}

void Stores::Load() {
  LoadKey();

  const fs::path copyPath = folder / kCopyFile;
  bool copyRead = false;
  if (Exists(copyPath)) {
    Database copy(copyPath, disk->FileLayer(), true);
    const FileState copyState = Read(copy, true);
    copyRead = copyState == FileState::Read;
    if (copyState != FileState::Read) {
      for (Table& table : tables) table.preferences.lastGood.clear();
    }
    if (copyState == FileState::Damaged) {
      SetAsideFile(copyPath);
      Remove(copyPath);
    }
  }

  const fs::path livePath = folder / kLiveFile;
  live = std::make_unique<Database>(livePath, disk->FileLayer(), false);
  switch (Read(*live, false)) {
    case FileState::Read:
      copyBehind = true;  // A killed game may have committed more since the copy.
      if (copyRead) copiedAt = std::chrono::steady_clock::now();
      break;
    case FileState::Empty:  // New, or lost in the middle of its repair.
      StandInForLive();
      break;
    case FileState::Damaged:
      live.reset();
      live = SetAsideLive();
      StandInForLive();
      break;
    case FileState::Unreadable:
      Log::Error(fmt::format("the saves in {} cannot be read; they are tried again", folder.string()));
      live.reset();
      liveUnread = true;
      health.savingFails = true;
      // The game plays on from the copy; nothing is written until the live file has been read.
      StandInForLive();
      for (Table& table : tables) table.preferences.unsaved.clear();
      break;
  }
}

void Stores::LoadKey() {
  const fs::path path = folder / kKeyFile;
  if (Exists(path)) {
    std::string key = orvell::ReadFile(path);
    std::optional<SecretBox> opened = SecretBox::FromKey(key);
    SecretBox::Wipe(key);
    if (opened) {
      box = std::make_unique<SecretBox>(*opened);
      return;
    }
    Log::Error("the key of the saves is damaged, and a new one is made");
    SetAsideFile(path);
  }
  box = std::make_unique<SecretBox>();
  keySaved = SaveKey();
}

bool Stores::SaveKey() {
  std::string key = box->Key();
  const bool saved = disk->Replace(folder / kKeyFile, key, 0600);
  SecretBox::Wipe(key);
  return saved;
}

FileState Stores::Read(Database& file, bool intoLastGood) {
  FileState state = file.Check(tables[0].name);
  for (Table& table : tables) {
    if (state != FileState::Read) break;
    Preferences& preferences = table.preferences;
    state = file.Read(table.name, [&](std::string_view key, std::string_view bytes) {
      Preferences::Values& into = intoLastGood ? preferences.lastGood : preferences.values;
      if (auto value = Opened(table, bytes)) {
        into.insert_or_assign(std::string(key), std::move(*value));
        return;
      }
      SetAsideValue(table, key, bytes);
      if (intoLastGood) return;
      if (const auto good = preferences.lastGood.find(key); good != preferences.lastGood.end()) {
        into.insert_or_assign(std::string(key), good->second);
        health.restored = true;
      }
      preferences.unsaved.emplace(key);  // The live file is mended at the next commit.
    });
  }
  return state;
}

void Stores::StandInForLive() {
  for (Table& table : tables) {
    Preferences& preferences = table.preferences;
    preferences.values = preferences.lastGood;
    preferences.unsaved.clear();
    for (const auto& [key, value] : preferences.values) preferences.unsaved.insert(key);
    health.restored = health.restored || !preferences.values.empty();
  }
}

void Stores::Commit() {
  // As a failing write is, at each commit that has something to save.
  if (!live && liveUnread && AnyUnsaved()) RetryLive();
  if (!live) {
    if (folder.empty()) {
      for (Table& table : tables) table.preferences.unsaved.clear();
    }
    return;
  }
  if (AnyUnsaved()) {
    if (!WriteUnsaved()) {
      health.savingFails = true;
      return;
    }
    if (health.savingFails) Log::Info("the game is saved again");
    health.savingFails = false;
    copyBehind = true;
  }
  if (copyBehind && (!copiedAt || std::chrono::steady_clock::now() - *copiedAt >= kCopyPeriod)) RefreshCopy();
}

bool Stores::AnyUnsaved() const { return !keySaved || !encrypted.unsaved.empty() || !plain.unsaved.empty(); }

bool Stores::WriteUnsaved() {
  if (!keySaved) keySaved = SaveKey();
  bool written = keySaved && live->Execute("BEGIN IMMEDIATE") && live->Execute(kSchema);
  for (const Table& table : tables) {
    const Preferences& preferences = table.preferences;
    for (auto key = preferences.unsaved.begin(); written && key != preferences.unsaved.end(); ++key) {
      const auto found = preferences.values.find(*key);
      written = found != preferences.values.end() ? live->Put(table.name, *key, Stored(table, found->second))
                                                  : live->Remove(table.name, *key);
    }
  }
  written = written && live->Execute("COMMIT");
  if (!written) {
    if (!health.savingFails) {
      Log::Error(fmt::format("the game cannot be saved ({}); it is kept in memory and saved as soon as it can be",
                             keySaved ? live->Error() : "the key cannot be written"));
    }
    live->RollBack();
    return false;
  }
  for (Table& table : tables) table.preferences.unsaved.clear();
  return true;
}

void Stores::RetryLive() {
  auto file = std::make_unique<Database>(folder / kLiveFile, disk->FileLayer(), false);
  FileState state = file->Check(tables[0].name);
  if (state == FileState::Unreadable) return;
  if (state == FileState::Damaged) {
    file.reset();
    file = SetAsideLive();
    state = FileState::Empty;
  }
  if (state == FileState::Empty) {
    // All that the game holds goes into the new file.
    for (Table& table : tables) {
      for (const auto& [key, value] : table.preferences.values) table.preferences.unsaved.insert(key);
    }
    Adopt(std::move(file));
    return;
  }
  // What this game wrote or deleted stands over the file's values; the rest is as the file holds it, which may be
  // newer than the copy that the game started from.
  Preferences::Values played[2] = {encrypted.values, plain.values};
  const std::set<std::string, std::less<>> changed[2] = {encrypted.unsaved, plain.unsaved};
  for (Table& table : tables) table.preferences.values.clear();
  if (Read(*file, false) != FileState::Read) {
    for (int index = 0; index < 2; ++index) tables[index].preferences.values = std::move(played[index]);
    return;
  }
  for (int index = 0; index < 2; ++index) {
    Preferences& preferences = tables[index].preferences;
    for (const std::string& key : changed[index]) {
      if (const auto found = played[index].find(key); found != played[index].end()) {
        preferences.values.insert_or_assign(key, found->second);
      } else {
        preferences.values.erase(key);
      }
    }
  }
  Adopt(std::move(file));
}

void Stores::Adopt(std::unique_ptr<Database> file) {
  Log::Info("the saves can be read again");
  live = std::move(file);
  liveUnread = false;
  copyBehind = true;
  // With nothing to write, saving works again as soon as the file can be read; else the commit says.
  if (!AnyUnsaved()) health.savingFails = false;
}

std::unique_ptr<Database> Stores::SetAsideLive() {
  const fs::path livePath = folder / kLiveFile;
  SetAsideFile(livePath);
  if (Exists(folder / kLogFile)) SetAsideFile(folder / kLogFile);
  // The log goes first: one left behind would be played into the new file.
  Remove(folder / kLogFile);
  Remove(folder / kSharedLogFile);
  Remove(livePath);
  return std::make_unique<Database>(livePath, disk->FileLayer(), false);
}

void Stores::RefreshCopy() {
  copiedAt = std::chrono::steady_clock::now();  // A copy that fails is tried again a period later, not every frame.
  const fs::path copyPath = folder / kCopyFile;
  const fs::path fresh = copyPath.string() + ".new";
  Remove(fresh);
  std::error_code error;
  if (live->CopyTo(fresh) && disk->Flush(fresh)) {
    fs::rename(fresh, copyPath, error);
    if (!error && disk->Flush(copyPath)) {
      copyBehind = false;
      return;
    }
  }
  Remove(fresh);
  Log::Error(fmt::format("the last good copy of the saves cannot be written ({})", live->Error()));
}

void Stores::SetAside(std::string_view name, std::string_view bytes) {
  const fs::path damaged = folder / kDamagedFolder;
  std::error_code error;
  fs::create_directories(damaged, error);
  const std::string stamp = TimeStamp();
  for (int copy = 1; copy < 100; ++copy) {
    const fs::path path =
        damaged / (copy == 1 ? fmt::format("{}-{}", stamp, name) : fmt::format("{}-{}-{}", stamp, copy, name));
    if (Exists(path)) continue;
    if (!disk->Create(path, bytes, 0600)) break;
    Log::Error(fmt::format("{} could not be read, and is kept as {}", name, path.string()));
    health.setAside = true;
    return;
  }
  Log::Error(fmt::format("{} could not be read, nor kept in {}", name, damaged.string()));
}

void Stores::SetAsideFile(const fs::path& path) { SetAside(path.filename().string(), orvell::ReadFile(path)); }

void Stores::SetAsideValue(const Table& table, std::string_view key, std::string_view bytes) {
  SetAside(fmt::format("{}-{}.value", table.name, FileNameOf(key)), bytes);
}

std::string Stores::Stored(const Table& table, const Preferences::Value& value) const {
  std::string bytes = EncodeValue(value);
  if (!table.sealed) return bytes;
  std::string sealed = box->Seal(bytes);
  SecretBox::Wipe(bytes);
  return sealed;
}

std::optional<Preferences::Value> Stores::Opened(const Table& table, std::string_view bytes) const {
  if (!table.sealed) return DecodeValue(bytes);
  std::optional<std::string> opened = box->Open(bytes);
  if (!opened) return std::nullopt;
  auto value = DecodeValue(*opened);
  SecretBox::Wipe(*opened);
  return value;
}

}  // namespace orvell
