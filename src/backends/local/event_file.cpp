/*
 * Appends lines to a file of limited size; when a line would push it past the limit, the file is
 * first rewritten with its newer lines.
 */
#include "backends/local/event_file.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.h"

namespace dw {

void EventFile::Append(std::string_view line) const {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  // The 1 is for the line break. A file without a readable size is not shortened.
  if (!missing && size + line.size() + 1 > maxBytes) DropOlderHalf();
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (!(file << line << '\n' << std::flush)) LogError("Cannot write to {}", path.string());
}

void EventFile::DropOlderHalf() const {
  std::ifstream file(path, std::ios::binary);
  file.seekg(-static_cast<std::streamoff>(maxBytes / 2), std::ios::end);
  std::string cutLine;
  // The seek may land inside a line, so the rest of that line is thrown away and the file starts
  // with a whole one.
  std::getline(file, cutLine);
  const std::string newerLines(std::istreambuf_iterator<char>(file), {});
  file.close();
  std::ofstream(path, std::ios::binary) << newerLines;
}

}  // namespace dw
