#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/config.h"

namespace dw {

class StageTable;

// What the game reads from its asset folder before the first scene.
struct Content {
  Config config;
  std::shared_ptr<const StageTable> stages;
};

// Each throws a `std::runtime_error` that says what is wrong when a file is missing or the
// configuration is malformed. A malformed stage line is only logged: the stages before it stand.
Content LoadContent(const std::filesystem::path& assetFolder);
std::shared_ptr<const StageTable> LoadStageTable(const std::filesystem::path& file);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace dw
