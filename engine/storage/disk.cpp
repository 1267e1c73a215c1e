/*
 * Puts a layer between SQLite and the file system that can refuse writes, and writes plain files
 * that are synced before success is reported. A `Disk` registers its layer under its own name; a
 * database opened by that name has its calls passed on to SQLite's default layer, with
 * `Disk::Write` asked before a write or a growth of shared memory. `Replace` and `Create` ask the
 * same counter, so databases and plain files share one allowance. A database opened through a
 * `Disk` must be closed before that `Disk` goes.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <sstream>

namespace orvell {

/// SQLite's default file layer, with each write first asked of the disk.
struct DiskLayer : sqlite3_vfs {
  Disk* disk = nullptr;
  sqlite3_vfs* real = nullptr;
};

namespace {

/// One open file: ours in front, the default layer's right behind it in the same block.
struct LayerFile : sqlite3_file {
  Disk* disk;
  sqlite3_file* real;
};

// Rounds up to the strictest alignment, as the default layer's file may need it: 24 bytes with an
// alignment of 16 give 39 / 16 * 16 = 32.
constexpr std::size_t kRealFileOffset =
    (sizeof(LayerFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_file* RealOf(sqlite3_file* file) { return static_cast<LayerFile*>(file)->real; }
sqlite3_vfs* RealOf(sqlite3_vfs* layer) { return static_cast<DiskLayer*>(layer)->real; }

// Version 2 of the file methods: shared memory for the write-ahead log, and no memory mapping, so that every write
// goes through `xWrite`.
const sqlite3_io_methods kFileMethods = {
    .iVersion = 2,
    .xClose = [](sqlite3_file* file) { return RealOf(file)->pMethods->xClose(RealOf(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return RealOf(file)->pMethods->xRead(RealOf(file), bytes, count, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
          // A refusal looks like a full disk, and nothing of this write reaches the file.
          if (!static_cast<LayerFile*>(file)->disk->Write()) return SQLITE_FULL;
          return RealOf(file)->pMethods->xWrite(RealOf(file), bytes, count, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return RealOf(file)->pMethods->xTruncate(RealOf(file), size); },
    .xSync = [](sqlite3_file* file, int flags) { return RealOf(file)->pMethods->xSync(RealOf(file), flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return RealOf(file)->pMethods->xFileSize(RealOf(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return RealOf(file)->pMethods->xLock(RealOf(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return RealOf(file)->pMethods->xUnlock(RealOf(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), held); },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
          // A full disk has no room to grow the log's shared index either, without which the file cannot be read.
          if (extend != 0 && !static_cast<LayerFile*>(file)->disk->Write()) return SQLITE_IOERR_SHMSIZE;
          return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int deleteFlag) { return RealOf(file)->pMethods->xShmUnmap(RealOf(file), deleteFlag); },
};

int OpenFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
  auto& file = *static_cast<LayerFile*>(opened);
  // SQLite calls `xClose` only on a file with methods, so there must be none until the default
  // layer has set its own.
  file.pMethods = nullptr;
  file.disk = static_cast<DiskLayer*>(vfs)->disk;
  file.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<std::byte*>(opened) + kRealFileOffset);
  sqlite3_vfs* real = RealOf(vfs);
  const int result = real->xOpen(real, name, file.real, flags, outFlags);
  // Even a failed open may need closing; SQLite closes what has methods.
  if (file.real->pMethods != nullptr) file.pMethods = &kFileMethods;
  return result;
}

/// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor(descriptor) {}
  ~Descriptor() {
    if (descriptor >= 0) ::close(descriptor);
  }
  // A copy would close the same number twice, and by then it may belong to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return descriptor >= 0; }
  int Get() const { return descriptor; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // A write may take only part: of 100 bytes with 60 taken, the loop goes on with the other
      // 40. An interrupted call is repeated, while a count of zero is a failure, which keeps the
      // loop from spinning.
      const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  /// Closing can report a late write error, so it is part of writing.
  bool Close() {
    const int result = ::close(descriptor);
    // Cleared even when the close failed, so that the destructor does not close the number again.
    descriptor = -1;
    return result == 0;
  }

 private:
  int descriptor;
};

// A new or renamed file is an entry in its folder, and syncing the file alone need not make that
// entry last. A bare file name has an empty parent path, which does not open, so the result is
// false.
bool FlushFolderOf(const std::filesystem::path& path) {
  const Descriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.IsOpen() && ::fsync(folder.Get()) == 0;
}

}  // namespace

Disk::Disk()
    : name(fmt::format("orvell-disk-{}", static_cast<const void*>(this))), layer(std::make_unique<DiskLayer>()) {
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  // Assigns only the SQLite part of the layer; `disk` and `real` are set below. `zName` points
  // into `name`, and the layer points back to this `Disk`, so neither may move while it is
  // registered. `szOsFile` makes SQLite allocate room for both file objects in one block.
  static_cast<sqlite3_vfs&>(*layer) = {
      .iVersion = 2,
      .szOsFile = static_cast<int>(kRealFileOffset) + real->szOsFile,
      .mxPathname = real->mxPathname,
      .zName = name.c_str(),
      .xOpen = OpenFile,
      .xDelete = [](sqlite3_vfs* vfs, const char* path,
                    int sync) { return RealOf(vfs)->xDelete(RealOf(vfs), path, sync); },
      .xAccess = [](sqlite3_vfs* vfs, const char* path, int flags,
                    int* result) { return RealOf(vfs)->xAccess(RealOf(vfs), path, flags, result); },
      .xFullPathname = [](sqlite3_vfs* vfs, const char* path, int size,
                          char* full) { return RealOf(vfs)->xFullPathname(RealOf(vfs), path, size, full); },
      .xDlOpen = [](sqlite3_vfs* vfs, const char* path) { return RealOf(vfs)->xDlOpen(RealOf(vfs), path); },
      .xDlError = [](sqlite3_vfs* vfs, int size, char* message) { RealOf(vfs)->xDlError(RealOf(vfs), size, message); },
      .xDlSym = [](sqlite3_vfs* vfs, void* library,
                   const char* symbol) { return RealOf(vfs)->xDlSym(RealOf(vfs), library, symbol); },
      .xDlClose = [](sqlite3_vfs* vfs, void* library) { RealOf(vfs)->xDlClose(RealOf(vfs), library); },
      .xRandomness = [](sqlite3_vfs* vfs, int size,
                        char* bytes) { return RealOf(vfs)->xRandomness(RealOf(vfs), size, bytes); },
      .xSleep = [](sqlite3_vfs* vfs, int microseconds) { return RealOf(vfs)->xSleep(RealOf(vfs), microseconds); },
      .xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return RealOf(vfs)->xCurrentTime(RealOf(vfs), now); },
      .xGetLastError = [](sqlite3_vfs* vfs, int size,
                          char* message) { return RealOf(vfs)->xGetLastError(RealOf(vfs), size, message); },
      .xCurrentTimeInt64 = [](sqlite3_vfs* vfs,
                              sqlite3_int64* now) { return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), now); },
  };
  layer->disk = this;
  layer->real = real;
  // Zero keeps it from becoming the default, so `sqlite3_vfs_find(nullptr)` does not hand this
  // layer to the next `Disk`.
  sqlite3_vfs_register(layer.get(), 0);
}

Disk::~Disk() { sqlite3_vfs_unregister(layer.get()); }

bool Disk::Write() {
  // Negative means no limit. From 2, two calls succeed and later ones fail while the count stays
  // at 0.
  if (writesLeft < 0) return true;
  if (writesLeft == 0) return false;
  --writesLeft;
  return true;
}

// Writes a second file beside the old one and renames it over, so a reader finds either the old
// bytes or the new, never a mix. The sync comes before the rename, or a power cut could leave the
// name on bytes that never reached the disk. The whole replacement costs one `Write`, whatever its
// size.
bool Disk::Replace(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
  const std::filesystem::path fresh = path.string() + ".new";
  ::unlink(fresh.c_str());
  Descriptor file(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  // The mode is set again because the process's mask may have taken bits from it.
  const bool written = file.IsOpen() && ::fchmod(file.Get(), mode) == 0 && Write() && file.WriteAll(bytes) &&
                       ::fsync(file.Get()) == 0 && file.Close();
  if (!written || ::rename(fresh.c_str(), path.c_str()) != 0) {
    ::unlink(fresh.c_str());
    return false;
  }
  // The new file is already in place here: false means only that the rename may not last.
  return FlushFolderOf(path);
}

bool Disk::Create(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
  // `O_EXCL` refuses a path that exists, so the early return leaves that file alone, and the
  // unlink below is reached only after a file was made here.
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!file.IsOpen()) return false;
  if (Write() && file.WriteAll(bytes) && ::fsync(file.Get()) == 0 && file.Close()) return FlushFolderOf(path);
  ::unlink(path.c_str());
  return false;
}

bool Disk::Flush(const std::filesystem::path& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return file.IsOpen() && ::fsync(file.Get()) == 0 && FlushFolderOf(path);
}

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace orvell
