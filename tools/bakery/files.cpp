/*
 * Reads and writes whole files in binary mode, so that bytes pass unchanged, and creates missing
 * folders on the way.
 */
#include "bakery/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dw::bakery {

std::string ReadFile(const Path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushed here so that a full disk shows in the check below and not unnoticed in the destructor.
  out << content << std::flush;
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

bool WriteIfChanged(const Path& file, std::string_view content) {
  if (ReadFile(file) == content) return false;
  WriteFile(file, content);
  return true;
}

}  // namespace dw::bakery
