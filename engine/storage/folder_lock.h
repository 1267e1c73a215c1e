#pragma once

#include <filesystem>
#include <stdexcept>

namespace orvell {

/// Another game is running on the same data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps a second game off a data folder: an advisory lock on a file in it, which the system lets go of when the
/// process ends, however it ends.
class FolderLock {
 public:
  /// Throws `DataFolderInUse` while another holds the lock. A lock file that cannot be made locks nothing: a game
  /// that cannot write there cannot harm another's saves either.
  explicit FolderLock(const std::filesystem::path& file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor;
};

}  // namespace orvell
