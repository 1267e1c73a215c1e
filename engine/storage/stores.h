#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"

namespace orvell {

class Disk;
class SecretBox;

/// What the player may need to be told about the saved game.
struct StoreHealth {
  /// The latest changes are only in memory. Saving is tried again until it works.
  bool savingFails = false;
  /// Something saved could not be read, and is kept in the data folder's `damaged` folder.
  bool setAside = false;
  /// The last good copy stood in for something that was damaged or missing.
  bool restored = false;
};

/// The two preference stores and their files: `saves.sqlite`, its last good copy `saves.last-good.sqlite`, the key
/// of the encrypted values `saves.key`, and `saves.lock`, all in the data folder.
class Stores {
 public:
  /// Loads what `folder` holds, making it if need be; with an empty path the stores live in memory only. No damage and
  /// no fault of the disk stops this: the only exception is `DataFolderInUse`. The files are written through `disk`,
  /// which a test can make fail; through a disk of its own when it is null.
  explicit Stores(const std::filesystem::path& folder = {}, std::shared_ptr<Disk> disk = nullptr);
  /// Saves what is left to save, and refreshes the last good copy.
  ~Stores();
  Stores(const Stores&) = delete;
  Stores& operator=(const Stores&) = delete;

  Preferences& Encrypted() { return encrypted; }
  Preferences& Plain() { return plain; }

  /// Saves all that was written since the last commit, or none of it. Call it once a frame.
  void Commit();

  const StoreHealth& Health() const { return health; }

 private:
  /// One of the two stores, as a table of the file.
  struct Table {
    std::string_view name;
    Preferences& preferences;
    bool sealed;
  };

  void Load();
  void LoadKey();
  bool SaveKey();
  /// Reads a file's values into each store, or into what it holds of the last good copy. A value that cannot be read
  /// is set aside, and in the live file the last good copy stands in for it.
  FileState Read(Database& file, bool intoLastGood);
  /// The last good copy takes the place of the live file's values, to be written anew.
  void StandInForLive();
  /// Tries again to read a live file that the disk would not give at the start, a full one say. Once it does, its
  /// values stand where this game has written none, and the game's own are saved over them.
  void RetryLive();
  /// From now on the live file is written.
  void Adopt(std::unique_ptr<Database> file);
  /// Keeps a damaged live file and its log in the damaged folder, and makes a new, empty one.
  std::unique_ptr<Database> SetAsideLive();
  bool AnyUnsaved() const;
  bool WriteUnsaved();
  void RefreshCopy();

  /// Keeps `bytes` in the damaged folder under a new name that ends in `name`.
  void SetAside(std::string_view name, std::string_view bytes);
  void SetAsideFile(const std::filesystem::path& path);
  void SetAsideValue(const Table& table, std::string_view key, std::string_view bytes);
  std::string Stored(const Table& table, const Preferences::Value& value) const;
  std::optional<Preferences::Value> Opened(const Table& table, std::string_view bytes) const;

  std::filesystem::path folder;
  std::shared_ptr<Disk> disk;
  std::optional<FolderLock> lock;
  std::unique_ptr<SecretBox> box;
  /// The key is on disk, so that the sealed values can be written.
  bool keySaved = true;
  /// Null when the live file is not written while this game runs: in memory, or when the disk would not read it, lest a
  /// save that may still be whole be overwritten.
  std::unique_ptr<Database> live;
  /// The live file could not be read at the start, and is tried again.
  bool liveUnread = false;
  /// The live file holds commits that its last good copy lacks.
  bool copyBehind = false;
  std::optional<std::chrono::steady_clock::time_point> copiedAt;

  Preferences encrypted;
  Preferences plain;
  Table tables[2] = {{"encrypted", encrypted, true}, {"plain", plain, false}};
  StoreHealth health;
};

}  // namespace orvell
