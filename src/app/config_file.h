#pragma once

#include <filesystem>

#include "data/config.h"

namespace dw {

// Throws a `std::runtime_error` that names the file and what is wrong with it.
Config LoadConfig(const std::filesystem::path& path);

}  // namespace dw
