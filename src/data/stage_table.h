#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/stage_info.h"

namespace dw {

// The records of all stages: one table for each mission step. A plain value, so that many games
// can share one parsed copy.
class StageTable {
 public:
  // Replaces the tables by the stage lines of `text`. A malformed cell stops the reading and is
  // described in the result, with its line and column; the records before it stay.
  std::optional<std::string> Load(std::string_view text);

  // The stage text of every record that has a colour, step by step, each in the order stored.
  std::string Text() const;

  // Null when there is no such record. A step other than 1 or 2 reads the first table.
  const StageInfo* Find(int stage, int missionStep) const;

  // Adds or replaces a record; one without any colour weight removes the record it would replace.
  // A step outside 0 to 2 changes nothing.
  void Store(int stage, int missionStep, const StageInfo& info);

 private:
  struct Step {
    std::unordered_map<int, StageInfo> records;
    std::vector<int> order;  // the keys, oldest first
  };

  void Append(const StageInfo& info);

  std::array<Step, DataMaster::missionStepCount> steps;
};

}  // namespace dw
