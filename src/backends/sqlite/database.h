#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/store.h"

struct sqlite3;

namespace dw {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamage)
      : std::runtime_error(message), isDamage(isDamage) {}

  bool isDamage;  // The file is at fault, not the disk.
};

// One connection to the table of settings. Every operation throws a DatabaseError if it fails.
class Database {
 public:
  // Creates the file if need be, and checks it before changing anything in it.
  static Database OpenForWriting(const std::string& file);
  // Needs neither space nor the right to write.
  static Database OpenForReading(const std::string& file);

  StoredValues ReadAll();
  // One transaction. After a failure, close the connection to undo it.
  void Write(const StoreChanges& changes);

 private:
  Database(const std::string& uri, int flags);

  void Execute(const char* sql);
  void CheckIntegrity();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace dw
