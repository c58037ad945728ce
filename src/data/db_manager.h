#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/stage_info.h"
#include "platform/manager.h"

namespace dw {

class StageTable;

// Answers every question about a stage's data. A stage or step without a record is answered by
// the default record, so no caller has to handle a missing one.
class DBManager : public Manager<DBManager> {
 public:
  static constexpr std::string_view exportFileName = "newStageDB.csv";

  // `source` is the parsed stage text. It is shared, never changed.
  DBManager(Node& parent, std::shared_ptr<const StageTable> source);

  StageInfo GetStageInfo(int stage, int missionStep) const;
  static StageInfo CreateDefaultStageInfo() { return {}; }
  bool IsContainStageData(int stage, int missionStep) const;
  // The highest mission step that the stage has: 0, 1 or 2.
  int GetStepCount(int stageNum) const;

  // Goes back to the records of the stage text.
  void InitAdv();
  // Replaces all records by those of `text`; a malformed cell is logged.
  void InputDBData(std::string_view text);

  // For the authors of stages; the game itself calls none of these.
  void SetTestMissionInfo(int actNum, const StageInfo& info);
  void InputNewDBData(int index, int actNum, const StageInfo& info);
  // Exports all records to a file in the folder and reloads. False if it can't be written.
  bool SaveDBText(const std::filesystem::path& dataFolder);
  // Logs the first contradiction among the lines of the older, 136-column layout. True if
  // there is none.
  static bool CheckDBData(std::string_view text);

 private:
  std::shared_ptr<const StageTable> source;
  std::shared_ptr<const StageTable> table;
};

}  // namespace dw
