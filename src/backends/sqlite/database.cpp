/*
 * Keeps the settings in one SQLite table. Results of opening, preparing, binding, stepping and
 * executing go through Check, which turns failures into a DatabaseError and says whether the file
 * itself is at fault. Opening for writing tests the file before it switches to a log and creates
 * the table; opening for reading does neither. ReadAll and Write make short-lived Statements,
 * which must be finalized before the connection can close.
 */
#include "backends/sqlite/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <filesystem>

namespace dw {
namespace {

// Call it straight after the failing call, since sqlite3_errmsg speaks of the connection's latest
// one. SQLITE_FULL or SQLITE_BUSY, for example, gives isDamage false.
void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool isDamage =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection), isDamage);
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection(connection) {
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  // Returns whether there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement);
    Check(connection, result);
    return result == SQLITE_ROW;
  }

  // Binds the values to the question marks in argument order; parameters count from 1. The reset
  // at the end is needed because SQLite refuses to bind to a statement that has been stepped and
  // not reset.
  void Run(const auto&... values) {
    int index = 0;
    (Check(connection, Bind(++index, values)), ...);
    Step();
    sqlite3_reset(statement);
  }

  // The length is asked for after the text, because fetching the text may convert the value and
  // change its size. NULL becomes an empty string.
  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
  }

  StoredValue Value(int column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
      default: return Text(column);
    }
  }

 private:
  int Bind(int index, int number) { return sqlite3_bind_int(statement, index, number); }
  int Bind(int index, float number) { return sqlite3_bind_double(statement, index, number); }
  int Bind(int index, const std::string& text) {
    // The null destructor means that SQLite keeps the pointer and makes no copy, so the text must
    // outlive the step. Run's arguments do.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
  }

  sqlite3* connection;
  sqlite3_stmt* statement = nullptr;
};

// Escapes each byte that is not alphanumeric, so that a "?" or "#" in a path cannot start the
// URI's parameters: "/a b" becomes "file:%2Fa%20b".
std::string Uri(const std::string& file) {
  std::string uri = "file:";
  for (const unsigned char byte : file) {
    uri +=
        std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return uri;
}

}  // namespace

Database::Database(const std::string& uri, int flags) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
  // SQLite may hand back a connection even when opening fails. Owning it before the check gets it
  // closed if Check throws.
  connection.reset(opened);
  Check(opened, result);
}

Database Database::OpenForWriting(const std::string& file) {
  Database database(Uri(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3* connection = database.connection.get();
  // Closing would fold the log into the file, and a damaged file must stay as it was found.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.CheckIntegrity();
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // With a write-ahead log a save is whole even after a power cut, without waiting for the disk.
  database.Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  return database;
}

Database Database::OpenForReading(const std::string& file) {
  // Either way SQLite creates no file: it reads a log into private memory, and looks for none in
  // an immutable store.
  std::error_code ignored;
  const bool hasLog = std::filesystem::exists(file + "-wal", ignored);
  Database database(Uri(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
  // Must come before the first read: only then does SQLite keep the log's index in its own memory
  // instead of a shared file.
  database.Execute("PRAGMA locking_mode = EXCLUSIVE");
  return database;
}

StoredValues Database::ReadAll() {
  StoredValues values;
  Statement select(connection.get(), "SELECT key, value FROM settings");
  while (select.Step()) values.emplace(select.Text(0), select.Value(1));
  return values;
}

void Database::Write(const StoreChanges& changes) {
  Statement replace(connection.get(), "REPLACE INTO settings (key, value) VALUES (?, ?)");
  Statement erase(connection.get(), "DELETE FROM settings WHERE key = ?");
  // Takes the write lock at once, so a lock held elsewhere shows before any row is changed.
  Execute("BEGIN IMMEDIATE");
  for (const auto& change : changes) {
    if (change.second) {
      std::visit([&](const auto& value) { replace.Run(change.first, value); }, *change.second);
    } else {
      // A change without a value removes its key; a key that is not there is no error.
      erase.Run(change.first);
    }
  }
  Execute("COMMIT");
}

void Database::Execute(const char* sql) {
  Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::CheckIntegrity() {
  Statement check(connection.get(), "PRAGMA quick_check(1)");
  // The argument 1 stops the check at the first problem. A sound file gives the single row "ok".
  if (check.Step() && check.Text(0) != "ok") throw DatabaseError("its pages are malformed", true);
}

}  // namespace dw
