#pragma once

#include <filesystem>
#include <optional>

#include "backends/sqlite/database.h"
#include "backends/sqlite/folder_lock.h"

namespace dw {

// Keeps the settings in <folder>/settings.db. No trouble with the disk stops the game, and none
// costs what was saved before: a damaged file is moved aside, and one that could not be read is
// never written to.
class SqliteStorage : public Storage {
 public:
  // Throws if another copy of the game is using the folder.
  explicit SqliteStorage(const std::filesystem::path& folder);

  StoredValues Load() override;
  bool Write(const StoreChanges& changes) override;

 private:
  Database& Connect();
  StoredValues LoadWithoutWriting();
  void MoveAside();

  std::filesystem::path file;
  FolderLock lock;
  std::optional<Database> database;
  bool isUnread = false;
};

}  // namespace dw
