#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/preferences.h"

namespace orvell {

/// What the player may need to be told about the saved game.
struct StoreHealth {
  /// The latest changes are only in memory. Saving is tried again until it works.
  bool savingFails = false;
  /// Something saved could not be read, and is kept in the data folder's `damaged` folder.
  bool setAside = false;
  /// The last good copy stood in for something that was damaged or missing.
  bool restored = false;
};

/// Another game is running on the same data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The two preference stores and their files.
class Stores {
 public:
  /// Loads what `folder` holds, making it if need be; with an empty path the stores live in memory only. No damage and
  /// no fault of the disk stops this: the only exception is `DataFolderInUse`.
  explicit Stores(const std::filesystem::path& folder = {});
  /// Saves what is left to save.
  ~Stores();
  Stores(const Stores&) = delete;
  Stores& operator=(const Stores&) = delete;

  Preferences& Encrypted() { return encrypted; }
  Preferences& Plain() { return plain; }

  /// Saves all that was written since the last commit, or none of it. Call it once a frame.
  void Commit();

  const StoreHealth& Health() const { return health; }

 private:
  Preferences encrypted;
  Preferences plain;
  StoreHealth health;
};

}  // namespace orvell
