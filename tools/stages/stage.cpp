/*
 * Converts stages to and from their comma-separated lines, splits the word files into numbered
 * lines, and replaces files on disk. ReadStages groups lines by stage number, and StageText writes
 * them back in ascending order of number, with the steps in the order they were read. Parsing
 * errors leave as std::runtime_error with a line number counted from 1.
 */
#include "stages/stage.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "data/stage_columns.h"
#include "data/stage_text.h"

namespace dw {

GoalSet AllGoals(const Stage& stage) {
  GoalSet goals;
  for (const StageInfo& step : stage) {
    for (int index = 0; index < DataMaster::goalTypeCount; ++index) {
      const auto goal = static_cast<GoalType>(index);
      if (step.goalTypes.contains(goal)) goals.insert(goal);
    }
  }
  return goals;
}

std::string PlayedText(Stage stage) {
  // `stage` is a copy, so the caller's steps keep their numbers. Two stages that differ only in
  // these fields give equal texts.
  for (StageInfo& step : stage) step.stageNum = step.scoreMax = 0;
  return StageText(stage);
}

Stages ReadStages(std::string_view text) {
  Stages stages;
  std::vector<std::string_view> lines, cells;
  SplitText(text, '\n', lines);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    // With Windows line ends, an empty line still holds a "\r" after the split.
    if (lines[line].empty() || lines[line] == "\r") continue;
    SplitText(lines[line], ',', cells);
    // The older layout is told by its number of cells alone and is skipped without an error.
    if (cells.size() == shortStageColumnCount) continue;
    try {
      const auto info = ReadStageLine(cells);
      // Thrown inside the try so that the handler below adds the line number to it as well.
      if (!info) throw std::runtime_error("not a stage line");
      // The steps of a stage need not be on neighbouring lines, but their order in the text
      // becomes their order of play.
      stages[info->stageNum].push_back(*info);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}, {}", line + 1, error.what()));
    }
  }
  return stages;
}

std::string StageText(const Stage& stage) {
  std::string text;
  for (const StageInfo& step : stage) (text += GetDBText(step)) += '\n';
  return text;
}

std::string StageText(const Stages& stages) {
  std::string text;
  for (const auto& [number, stage] : stages) text += StageText(stage);
  return text;
}

void WordLine::Reject(std::string_view reason) const {
  throw std::runtime_error(fmt::format("line {}: {}", number, reason));
}

std::vector<WordLine> ReadWordLines(std::string_view text) {
  std::vector<std::string_view> lines;
  SplitText(text, '\n', lines);
  std::vector<WordLine> result;
  for (int index = 0; index < std::ssize(lines); ++index) {
    // Without a `#`, find gives npos and substr keeps the whole line. Reading by whitespace also
    // drops a trailing "\r".
    std::istringstream words(std::string(lines[index].substr(0, lines[index].find('#'))));
    WordLine line{
        index + 1, lines[index].starts_with(' '), {std::istream_iterator<std::string>(words), {}}};
    if (!line.words.empty()) result.push_back(std::move(line));
  }
  return result;
}

void ReplaceTextFile(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  // Closing flushes what is still buffered, so the test after it also catches a late write error,
  // before the rename touches the old file.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
  std::filesystem::rename(draft, path);
}

}  // namespace dw
