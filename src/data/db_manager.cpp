/*
 * Answers stage queries from `table`, and edits or loads by building a new table and swapping the
 * pointer, so a table that others share stays as it was. `source` keeps the table given at
 * construction, and InitAdv points `table` back at it, which drops such replacements.
 */
#include "data/db_manager.h"

#include <fstream>
#include <utility>

#include "data/short_line_check.h"
#include "data/stage_table.h"
#include "platform/log.h"

namespace dw {
namespace {

// Always answered by the default record, even when the stage text holds it.
constexpr int blankStage = 9999;

}  // namespace

// `table` starts as an empty table, so lookups have one to read even when `source` is null.
DBManager::DBManager(Node& parent, std::shared_ptr<const StageTable> source)
    : Manager(parent), source(std::move(source)), table(std::make_shared<StageTable>()) {
  InitAdv();
}

StageInfo DBManager::GetStageInfo(int stage, int missionStep) const {
  const StageInfo* stored = table->Find(stage, missionStep);
  if (stored && stage != blankStage) return *stored;
  StageInfo info = CreateDefaultStageInfo();
  // The default record carries stage number 0, so the requested number is filled in.
  info.stageNum = stage;
  return info;
}

bool DBManager::IsContainStageData(int stage, int missionStep) const {
  return table->Find(stage, missionStep) != nullptr;
}

int DBManager::GetStepCount(int stageNum) const {
  // Step 0 is not tested: the loop ends there, so an unknown stage also gives 0.
  int step = DataMaster::missionStepCount - 1;
  while (step > 0 && !IsContainStageData(stageNum, step)) --step;
  return step;
}

void DBManager::InitAdv() {
  if (source) {
    table = source;
  } else {
    LogError("There is no stage text");
  }
}

void DBManager::InputDBData(std::string_view text) {
  auto loaded = std::make_shared<StageTable>();
  // Load stops at the first bad cell; the records of the lines before it still become the new
  // table.
  if (const auto error = loaded->Load(text)) LogError("Stage text, {}", *error);
  table = std::move(loaded);
}

void DBManager::SetTestMissionInfo(int actNum, const StageInfo& info) {
  InputNewDBData(info.stageNum, actNum, info);
}

void DBManager::InputNewDBData(int index, int actNum, const StageInfo& info) {
  // Other games may be reading the same table, so the change goes into a copy.
  auto changed = std::make_shared<StageTable>(*table);
  changed->Store(index, actNum, info);
  table = std::move(changed);
}

bool DBManager::SaveDBText(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / exportFileName;
  std::ofstream file(path, std::ios::binary);
  file << table->Text();
  // Closing flushes the buffer, so a late write error shows in the stream state tested next.
  file.close();
  if (!file) {
    LogError("Cannot write {}", path.string());
    return false;
  }
  InitAdv();
  return true;
}

bool DBManager::CheckDBData(std::string_view text) {
  const auto message = CheckShortLines(text);
  if (message) LogError("{}", *message);
  return !message;
}

}  // namespace dw
