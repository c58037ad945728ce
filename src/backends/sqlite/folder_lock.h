#pragma once

#include <filesystem>

namespace dw {

// An exclusive claim on a folder. It ends with the object or the process, however that ends, and
// needs no file, so it works on a full or read-only disk.
class FolderLock {
 public:
  enum class Result { Held, HeldByAnother, NoFolder };

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  // Creates the folder if need be. May be called again after any result.
  Result Claim(const std::filesystem::path& folder);

 private:
  int descriptor = -1;
};

}  // namespace dw
