/*
 * Parses the lessons into stages: a line that is not indented opens a step with its stage number,
 * indented lines add to that step, and each further word sets columns of its StageInfo by name.
 */
#include "stages/lessons.h"

#include "data/stage_columns.h"
#include "data/stage_text.h"

namespace dw {
namespace {

// False unless `word` is "field=values" and every value finds a column that can read it.
bool Assign(StageInfo& info, std::string_view word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) return false;
  std::vector<std::string_view> values;
  SplitText(word.substr(equals + 1), ',', values);

  std::size_t used = 0;
  bool isReadable = true;
  ForEachColumn(info, [&](std::string_view name, auto& cell) {
    // Columns that share a name take the values in turn: "field=3,4" gives 3 to the first and 4 to
    // the second. A value left over makes the word unusable; a column left over is not touched.
    if (name != word.substr(0, equals) || used == values.size()) return;
    isReadable &= ReadStageCell(values[used++], cell);
  });
  return isReadable && used == values.size();
}

}  // namespace

Stages ReadLessons(std::string_view text) {
  Stages stages;
  StageInfo* info = nullptr;
  for (const WordLine& line : ReadWordLines(text)) {
    std::span<const std::string> words = line.words;
    if (!line.isIndented || !info) {
      int number = 0;
      if (!ReadStageCell(words.front(), number)) line.Reject("a stage number must come first");
      info = &stages[number].emplace_back(StageInfo{.stageNum = number});
      words = words.subspan(1);
    }
    for (const std::string& word : words) {
      if (!Assign(*info, word)) line.Reject("cannot use " + word);
    }
    // Derived after each line, since an indented one may add goals.
    info->goalTypes = DeriveGoalTypes(*info);
  }
  return stages;
}

}  // namespace dw
