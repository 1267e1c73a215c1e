#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace orvell {

struct DiskLayer;

/// The file system under the saves. SQLite reaches it through a file layer of its own, so that a test can make it
/// refuse writes as a full disk would, with no switch in the code that saves.
class Disk {
 public:
  Disk();
  ~Disk();
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  /// The name under which SQLite knows this disk's file layer.
  const char* FileLayer() const { return name.c_str(); }

  /// From now on, `writes` more writes succeed and every later one fails, until `Recover`.
  void FailWritesAfter(int writes) { writesLeft = writes; }
  void Recover() { writesLeft = -1; }
  /// Counts one write; false when it must fail.
  bool Write();

  /// Makes `path` hold `bytes` and nothing else, or leaves it as it was: a killed program leaves no half-written
  /// file. `mode` is the file's permission bits.
  bool Replace(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
  /// Writes a file that did not exist, and never touches one that does.
  bool Create(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
  /// Makes a file's contents and its name in its folder last through a power cut.
  bool Flush(const std::filesystem::path& path);

 private:
  std::string name;
  /// Negative while writes succeed.
  int writesLeft = -1;
  std::unique_ptr<DiskLayer> layer;
};

/// All of a file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace orvell
