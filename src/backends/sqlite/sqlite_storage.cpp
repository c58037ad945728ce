/*
 * Loads and saves the settings over a write connection that is opened when first needed and
 * dropped after a DatabaseError, so that the next call starts with a new one. When loading fails,
 * a damaged store is moved aside and the game starts empty, while other trouble leads to a read
 * without writing. If what is there can be neither read nor moved, isUnread makes Write refuse.
 */
#include "backends/sqlite/sqlite_storage.h"

#include "platform/log.h"

namespace dw {
namespace {

// In doubt, a file is there.
bool MayExist(const std::filesystem::path& file) {
  std::error_code ignored;
  return status(file, ignored).type() != std::filesystem::file_type::not_found;
}

}  // namespace

SqliteStorage::SqliteStorage(const std::filesystem::path& folder) : file(folder / "settings.db") {
  // A folder that cannot be used does not throw here; Connect claims it again at each attempt to
  // open the store.
  if (lock.Claim(folder) == FolderLock::Result::HeldByAnother) {
    throw std::runtime_error(
        fmt::format("another copy of the game is already running on {}", folder.string()));
  }
}

StoredValues SqliteStorage::Load() {
  try {
    return Connect().ReadAll();
  } catch (const DatabaseError& error) {
    LogError("cannot open {}: {}", file.string(), error.what());
    database.reset();
    if (!error.isDamage) return LoadWithoutWriting();
    MoveAside();
    return {};
  }
}

bool SqliteStorage::Write(const StoreChanges& changes) {
  try {
    if (isUnread) throw DatabaseError("it holds progress that could not be read", false);
    Connect().Write(changes);
    return true;
  } catch (const DatabaseError& error) {
    LogError("cannot save to {}: {}", file.string(), error.what());
    database.reset();
    return false;
  }
}

Database& SqliteStorage::Connect() {
  if (database) return *database;
  if (lock.Claim(file.parent_path()) != FolderLock::Result::Held) {
    throw DatabaseError("its folder cannot be used", false);
  }
  return database.emplace(Database::OpenForWriting(file));
}

StoredValues SqliteStorage::LoadWithoutWriting() {
  std::error_code ignored;
  // Nothing can be lost from a missing or empty file, so isUnread is not set and later saves may
  // go ahead.
  if (!MayExist(file) || file_size(file, ignored) == 0) return {};
  try {
    return Database::OpenForReading(file).ReadAll();
  } catch (const DatabaseError& error) {
    LogError("cannot read {}: {}", file.string(), error.what());
    isUnread = true;
    return {};
  }
}

void SqliteStorage::MoveAside() {
  std::string aside;
  std::error_code error;
  // Finds the first free name: "settings.db.damaged-1", then "-2" if that is taken.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The log goes first: left behind, it would be played into the new store.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string from = file.string() + suffix;
    // The first failure stops the renames that follow, so the main file never moves without its
    // log.
    if (!error && MayExist(from)) std::filesystem::rename(from, aside + suffix, error);
  }
  isUnread = static_cast<bool>(error);
  if (!error) LogError("the damaged store is kept as {}; starting afresh", aside);
}

}  // namespace dw
