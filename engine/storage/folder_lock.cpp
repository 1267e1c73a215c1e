#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"

namespace orvell {

// A lock of `flock` belongs to the open file, not to the process, so a second lock in the same process is refused too.
FolderLock::FolderLock(const std::filesystem::path& file)
    : descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  if (descriptor < 0) {
    Log::Error(fmt::format("cannot make the lock file {}", file.string()));
    return;
  }
  int result;
  do {
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return;
  ::close(descriptor);
  throw DataFolderInUse(fmt::format("another game is using the data folder {}", file.parent_path().string()));
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace orvell
