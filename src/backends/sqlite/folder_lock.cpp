#include "backends/sqlite/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace dw {

FolderLock::~FolderLock() {
  if (descriptor >= 0) close(descriptor);
}

FolderLock::Result FolderLock::Claim(const std::filesystem::path& folder) {
  if (descriptor < 0) {
    std::error_code ignored;
    create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Result::NoFolder;
  }
  // A file system that cannot lock at all is no reason not to play.
  const bool isTaken = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  return isTaken ? Result::HeldByAnother : Result::Held;
}

}  // namespace dw
