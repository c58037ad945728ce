/*
 * Gathers the bot's plays into a tally for each stage and reports them as text. AddPlays fills the
 * Pace, MeasuredWinRate averages a range of it, and DescribePace compares it with the planned
 * means and with the bounds for each stage's kind.
 */
#include "stages/pace.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/hard_stages.h"
#include "data/stage_text.h"

namespace dw {
namespace {

struct Bounds {
  const char* kind;
  float low;
  float high;
};

// The first match counts, so a hand-written beginner stage is held to the beginner's bounds. A
// plan without a recipe is a lesson.
Bounds BoundsOf(const StagePlan& plan) {
  if (plan.stageNum <= lastBeginnerStage) return {"beginner", 0.9f, 1};
  if (!plan.recipe) return {"lesson", 0.8f, 1};
  if (IsHardStage(plan.stageNum)) return {"hard", 0.2f, 0.45f};
  return {"ordinary", 0.15f, 1};
}

}  // namespace

void AddPlays(Pace& pace, std::string_view jsonLines) {
  std::vector<std::string_view> lines;
  SplitText(jsonLines, '\n', lines);
  for (std::string_view line : lines) {
    if (line.empty()) continue;
    const auto play = nlohmann::json::parse(line);
    const int stageNum = play.at("stage");
    // Checked before the lookup, which would create an entry. An entry made here gets a play at
    // once, so WinRate does not divide by 0.
    if (stageNum < 1 || stageNum > DataMaster::stageCount) continue;
    Tally& tally = pace[stageNum];
    ++tally.plays;
    tally.wins += play.at("result") == "won";
    tally.stuck += play.at("result") == "stuck";
  }
}

float MeasuredWinRate(const Pace& pace, int first, int last) {
  float sum = 0, count = 0;
  for (auto it = pace.lower_bound(first); it != pace.upper_bound(last); ++it) {
    // Stages with 1 of 2 and 3 of 3 won average to 0.75, not to the 4 of 5 that counting plays
    // would give.
    sum += it->second.WinRate();
    ++count;
  }
  return count > 0 ? sum / count : -1;
}

std::string DescribePace(const Pace& pace, const Workshop& workshop) {
  std::string text;
  for (int first = 1; first <= DataMaster::stageCount; first += 100) {
    const float measured = MeasuredWinRate(pace, first, first + 99);
    if (measured < 0) continue;
    // The planned mean is linear in the stage, so its value near the middle stands for the whole
    // hundred.
    text += fmt::format("stages {}-{}: {:.0f}% won, {:.0f}% planned\n", first, first + 99,
                        100 * measured, 100 * MeanWinRate(first + 50));
  }
  Tally all;
  for (const auto& [stageNum, tally] : pace) {
    all.plays += tally.plays;
    all.stuck += tally.stuck;
    const Bounds bounds = BoundsOf(workshop.PlanOf(stageNum));
    if (tally.WinRate() >= bounds.low && tally.WinRate() <= bounds.high) continue;
    text += fmt::format("{} stage {} is out of bounds: {} of {} won\n", bounds.kind, stageNum,
                        tally.wins, tally.plays);
  }
  return text + fmt::format("{} plays of {} stages, {} stuck\n", all.plays, pace.size(), all.stuck);
}

}  // namespace dw
