#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace dw {

// A file of lines that never outgrows its limit: when it is full, its older half is dropped.
class EventFile {
 public:
  explicit EventFile(std::filesystem::path path, std::uintmax_t maxBytes = 256 * 1024)
      : path(std::move(path)), maxBytes(maxBytes) {}

  // A line that cannot be written is lost, with a word in the log.
  void Append(std::string_view line) const;

 private:
  void DropOlderHalf() const;

  std::filesystem::path path;
  std::uintmax_t maxBytes;
};

}  // namespace dw
