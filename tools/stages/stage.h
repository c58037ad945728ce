#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/stage_info.h"

namespace dw {

// The mission steps of one stage. The first holds the limit and the score bar of the whole.
using Stage = std::vector<StageInfo>;
// Stages by number.
using Stages = std::map<int, Stage>;

constexpr bool IsRankedStage(int stageNum) { return stageNum >= DataMaster::firstRankStage; }
inline bool IsTimed(const Stage& stage) { return stage.front().limitType == LimitType::Time; }
// The stage maker leaves `scoreMax` at 0 until the bot has played the stage.
inline bool IsTuned(const Stage& stage) { return stage.front().scoreMax > 0; }

// The goals of all its steps together.
GoalSet AllGoals(const Stage& stage);
// What a player would meet: the stage's text without its number and its score bar.
std::string PlayedText(Stage stage);

// Stricter than the game's loader: a line must be empty, a stage line, or of the older layout.
// These and the other readers of the stage maker throw std::runtime_error, naming the line.
Stages ReadStages(std::string_view text);
std::string StageText(const Stage& stage);
std::string StageText(const Stages& stages);

// A line of one of the stage maker's own files, cut at blanks, without its `#` comment.
struct WordLine {
  int number;
  bool isIndented;
  std::vector<std::string> words;

  [[noreturn]] void Reject(std::string_view reason) const;
};
// Leaves out the lines without words.
std::vector<WordLine> ReadWordLines(std::string_view text);

// The file is never seen half written, so a long run can be interrupted at any time.
void ReplaceTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace dw
