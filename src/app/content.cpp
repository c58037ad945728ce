/*
 * Loads the configuration and the stage table from the asset folder. A bad configuration or an
 * unreadable file leaves as an exception, while an error that the table's Load returns is logged
 * and the table is handed on as it stands.
 */
#include "app/content.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/config_file.h"
#include "data/stage_table.h"
#include "platform/log.h"

namespace dw {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // On some systems a directory opens like a file and fails only when it is read, so it is refused
  // here.
  if (!in || is_directory(file)) {
    throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::shared_ptr<const StageTable> LoadStageTable(const std::filesystem::path& file) {
  auto table = std::make_shared<StageTable>();
  if (const auto error = table->Load(ReadFile(file))) LogError("{}: {}", file.string(), *error);
  return table;
}

Content LoadContent(const std::filesystem::path& assetFolder) {
  return {LoadConfig(assetFolder / "config.json"),
          LoadStageTable(assetFolder / "stages" / "stages.csv")};
}

}  // namespace dw
