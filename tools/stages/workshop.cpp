/*
 * Builds the stage table in memory from the folder's sources. Recipes and lessons give the plan,
 * the careful list raises the plays of single plans, and the saved table is then completed with
 * drafts and overlaid with ranked lessons. Later changes stay in memory until the whole table is
 * saved.
 */
#include "stages/workshop.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/content.h"
#include "data/stage_text.h"
#include "stages/lessons.h"
#include "stages/tuner.h"

namespace dw {
namespace {

// A parse error gets the file's name in front of it; ReadFile stands outside the try, so its own
// errors pass unchanged.
template <class Reader>
auto ReadSource(const std::filesystem::path& file, Reader read) {
  const std::string text = ReadFile(file);
  try {
    return read(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::vector<int> ReadStageNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (const WordLine& line : ReadWordLines(text)) {
    for (const std::string& word : line.words) {
      int& number = numbers.emplace_back();
      if (!ReadStageCell(word, number) || number < 1 || number > DataMaster::stageCount) {
        line.Reject(word + " is not a stage");
      }
    }
  }
  return numbers;
}

}  // namespace

Workshop::Workshop(const std::filesystem::path& folder, std::uint64_t seed)
    : tableFile(folder / "stages.csv"),
      seed(seed),
      recipes(ReadSource(folder / "recipes.txt", ReadRecipes)) {
  const Stages lessons = ReadSource(folder / "lessons.txt", ReadLessons);
  plans = PlanStages(recipes, lessons, seed);
  for (int stageNum : ReadSource(folder / "careful.txt", ReadStageNumbers)) {
    // A number listed twice is doubled twice: 10 plays become 40.
    plans[stageNum - 1].plays *= 2;
  }

  if (exists(tableFile)) stages = ReadSource(tableFile, ReadStages);
  for (const StagePlan& plan : plans) {
    if (!stages.contains(plan.stageNum)) Redo(plan.stageNum);
  }
  // Comes last, so that a ranked lesson replaces the table's entry or the draft.
  for (const auto& [stageNum, stage] : lessons) {
    if (IsRankedStage(stageNum)) Put(stage);
  }
}

bool Workshop::Repeats(const Stage& stage) const {
  const std::string text = PlayedText(stage);
  return std::ranges::any_of(stages, [&](const auto& entry) {
    const auto& [stageNum, other] = entry;
    // The stage's own number is skipped, or a finished stage would count as its own repeat.
    return stageNum != stage.front().stageNum && IsTuned(other) && PlayedText(other) == text;
  });
}

void Workshop::Redo(int stageNum) { Put(DraftStage(PlanOf(stageNum), seed)); }

void Workshop::Save() const { ReplaceTextFile(tableFile, StageText(stages)); }

}  // namespace dw
