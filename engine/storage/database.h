#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;

namespace orvell {

/// What reading a save file found.
enum class FileState {
  Read,
  /// It holds no store yet: new, or made and left before its first commit.
  Empty,
  /// Its bytes are not those of a save.
  Damaged,
  /// The disk would not give its bytes.
  Unreadable,
};

/// One SQLite file of tables that map keys to bytes.
class Database {
 public:
  /// Opens the file through the named file layer, making it where it may be written.
  Database(const std::filesystem::path& path, const char* fileLayer, bool readOnly);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Checks the whole file, so that a damaged page is found now rather than at some later write; `Empty` when it has
  /// no `table`.
  FileState Check(std::string_view table);
  /// Each row of `table` as its key and bytes.
  FileState Read(std::string_view table, const std::function<void(std::string_view, std::string_view)>& row);

  /// Each of these is false when it fails.
  bool Execute(const char* sql);
  bool Put(std::string_view table, std::string_view key, std::string_view bytes);
  bool Remove(std::string_view table, std::string_view key);
  /// Writes a copy of the whole file to `path`, which must not exist, without waiting for the disk.
  bool CopyTo(const std::filesystem::path& path);

  /// Ends a transaction that a failure left open.
  void RollBack();
  /// The latest failure, in words.
  std::string Error() const;

 private:
  /// The first argument is bound as text, any later ones as bytes.
  bool Run(const std::string& sql, std::initializer_list<std::string_view> arguments,
           const std::function<void(std::string_view, std::string_view)>& row = {});

  sqlite3* connection = nullptr;
  int openResult;
};

}  // namespace orvell
