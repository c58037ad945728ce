#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dw::bakery {

using Path = std::filesystem::path;

// Empty if there is no such file.
std::string ReadFile(const Path& file);

void WriteFile(const Path& file, std::string_view content);

// Leaves an identical file untouched, so that nothing that depends on it is built again.
// Returns whether it wrote.
bool WriteIfChanged(const Path& file, std::string_view content);

}  // namespace dw::bakery
