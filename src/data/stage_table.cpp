/*
 * Keeps the records of each mission step together with `order`, the sequence in which their stages
 * were first stored. Load fills both through Append and Store, and Text writes the steps one after
 * another in that sequence. Every stage in `order` needs a record, because Text looks it up with
 * `at`.
 */
#include "data/stage_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/stage_text.h"

namespace dw {

std::optional<std::string> StageTable::Load(std::string_view text) {
  steps = {};
  std::vector<std::string_view> lines, cells;
  SplitText(text, '\n', lines);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    SplitText(lines[line], ',', cells);
    try {
      if (const auto info = ReadStageLine(cells)) Append(*info);
    } catch (const BadStageCell& error) {
      return fmt::format("line {}, {}", line + 1, error.what());
    }
  }
  return {};
}

std::string StageTable::Text() const {
  std::string text;
  for (const Step& step : steps) {
    for (int stage : step.order) {
      const StageInfo& info = step.records.at(stage);
      // A record without a positive colour weight is left out of the text.
      if (std::ranges::max(info.starPers) >= 1) (text += GetDBText(info)) += '\n';
    }
  }
  return text;
}

const StageInfo* StageTable::Find(int stage, int missionStep) const {
  // Any step other than 1 or 2 reads step 0, whereas Store ignores a step out of range.
  const auto& records = steps[missionStep == 1 || missionStep == 2 ? missionStep : 0].records;
  const auto found = records.find(stage);
  return found == records.end() ? nullptr : &found->second;
}

void StageTable::Store(int stage, int missionStep, const StageInfo& info) {
  if (missionStep < 0 || missionStep >= DataMaster::missionStepCount) return;
  Step& step = steps[missionStep];
  // True only for a new stage, so a replaced record keeps its place in `order`.
  if (step.records.insert_or_assign(stage, info).second) {
    step.order.push_back(stage);
  } else if (info.starPers == PerColor<int>{}) {
    step.records.erase(stage);
    std::erase(step.order, stage);
  }
}

// The lines of one stage give its steps in order; a fourth is dropped.
void StageTable::Append(const StageInfo& info) {
  for (int step = 0; step < DataMaster::missionStepCount; ++step) {
    if (!Find(info.stageNum, step)) return Store(info.stageNum, step, info);
  }
}

}  // namespace dw
