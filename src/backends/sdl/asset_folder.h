#pragma once

#include <filesystem>

namespace dw {

// Beside the program in a build folder, or under share/ where it is installed. Throws if it is in
// neither place.
std::filesystem::path FindAssetFolder();

}  // namespace dw
