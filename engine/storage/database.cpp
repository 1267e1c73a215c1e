/*
 * Runs SQLite statements over tables of keys and bytes, and sorts failures into the states of a
 * save file. A failed open does not throw: its code stays in `openResult`, and `Run` and `Execute`
 * then refuse to work. Queries with arguments or rows go through `Run`, which prepares, binds,
 * steps and finalises one statement per call, so none is left open when the connection closes.
 */
#include "engine/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace orvell {
namespace {

/// Finalises a statement when it goes.
class Statement {
 public:
  Statement(sqlite3* connection, const std::string& sql) {
    sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
  }
  // The pointer is null after a failed prepare, and finalising null does nothing.
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* Get() const { return statement; }

 private:
  sqlite3_stmt* statement = nullptr;
};

/// Good until the next step of the statement.
std::string_view Column(sqlite3_stmt* statement, int column) {
  // SQLite gives null for an empty blob as well as for NULL, so both read as an empty view.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  if (bytes == nullptr) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

FileState StateAfter(int result) {
  // Extended codes keep the primary code in their low byte: 267 is 256 + 11, so it still counts as
  // `SQLITE_CORRUPT`, which is 11.
  switch (result & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
      return FileState::Read;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return FileState::Damaged;
    default:
      return FileState::Unreadable;
  }
}

}  // namespace

Database::Database(const std::filesystem::path& path, const char* fileLayer, bool readOnly) {
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // Without SQLite's own mutex, two threads must not use the connection at once.
  openResult = sqlite3_open_v2(path.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, fileLayer);
  if (openResult == SQLITE_OK) sqlite3_extended_result_codes(connection, 1);
  // A write-ahead log syncs once a commit, where a rollback journal syncs three times: a third of the time a frame
  // waits for its save. Full sync, so that a power cut too keeps every commit. A damaged file refuses this, and
  // `Check` says so.
  if (!readOnly) Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

Database::~Database() { sqlite3_close(connection); }

FileState Database::Check(std::string_view table) {
  if (openResult != SQLITE_OK) return StateAfter(openResult);
  bool intact = false;
  const bool checked = Run("PRAGMA quick_check", {}, [&intact](std::string_view verdict, std::string_view) {
    intact = intact || verdict == "ok";
  });
  if (!checked) return StateAfter(sqlite3_errcode(connection));
  if (!intact) return FileState::Damaged;
  bool hasTable = false;
  // `Run` hands over two columns, so a NULL fills the second.
  const bool found = Run("SELECT name, NULL FROM sqlite_schema WHERE type = 'table' AND name = ?", {table},
                         [&hasTable](std::string_view, std::string_view) { hasTable = true; });
  if (!found) return StateAfter(sqlite3_errcode(connection));
  return hasTable ? FileState::Read : FileState::Empty;
}

FileState Database::Read(std::string_view table, const std::function<void(std::string_view, std::string_view)>& row) {
  // A table name cannot be bound, so it goes into the text as it is and must be a plain SQL name.
  // Some rows may have reached `row` before a failure.
  if (Run(fmt::format("SELECT key, value FROM {}", table), {}, row)) return FileState::Read;
  // The tables are made together, so one that is gone was taken by something else than the game.
  if (sqlite3_errcode(connection) == SQLITE_ERROR) return FileState::Damaged;
  return StateAfter(sqlite3_errcode(connection));
}

bool Database::Execute(const char* sql) {
  return openResult == SQLITE_OK && sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::Put(std::string_view table, std::string_view key, std::string_view bytes) {
  return Run(fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?, ?)", table), {key, bytes});
}

bool Database::Remove(std::string_view table, std::string_view key) {
  return Run(fmt::format("DELETE FROM {} WHERE key = ?", table), {key});
}

bool Database::CopyTo(const std::filesystem::path& path) { return Run("VACUUM INTO ?", {path.native()}); }

void Database::RollBack() {
  // SQLite ends some failed transactions itself, and a `ROLLBACK` without one would be a further
  // error. A rollback also replaces the text that `Error` gives, so that must be read before.
  if (openResult == SQLITE_OK && sqlite3_get_autocommit(connection) == 0) Execute("ROLLBACK");
}

std::string Database::Error() const {
  return openResult == SQLITE_OK ? sqlite3_errmsg(connection) : sqlite3_errstr(openResult);
}

bool Database::Run(const std::string& sql, std::initializer_list<std::string_view> arguments,
                   const std::function<void(std::string_view, std::string_view)>& row) {
  if (openResult != SQLITE_OK) return false;
  const Statement statement(connection, sql);
  if (statement.Get() == nullptr) return false;
  int index = 0;
  for (const std::string_view argument : arguments) {
    const auto size = static_cast<int>(argument.size());
    // SQLite never finds a text equal to a blob, so `Put` and `Remove` must bind the key alike,
    // first and as text.
    if (++index == 1) {
      sqlite3_bind_text(statement.Get(), index, argument.data(), size, SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_blob(statement.Get(), index, argument.data(), size, SQLITE_TRANSIENT);
    }
  }
  for (;;) {
    const int result = sqlite3_step(statement.Get());
    if (result == SQLITE_DONE) return true;
    if (result != SQLITE_ROW) return false;
    if (row) row(Column(statement.Get(), 0), Column(statement.Get(), 1));
  }
}

}  // namespace orvell
