#pragma once

#include <filesystem>
#include <vector>

#include "stages/plan.h"

namespace dw {

// The folder in which stages are made: the sources, the plan that follows from them, and the table.
class Workshop {
 public:
  // Reads lessons.txt, recipes.txt and careful.txt, and stages.csv if it is there.
  Workshop(const std::filesystem::path& folder, std::uint64_t seed);
  Workshop(const Workshop&) = delete;

  std::uint64_t Seed() const { return seed; }
  const StagePlan& PlanOf(int stageNum) const { return plans.at(stageNum - 1); }
  bool IsDone(int stageNum) const { return IsTuned(stages.at(stageNum)); }
  // Whether a tuned stage of another number is this one.
  bool Repeats(const Stage& stage) const;

  // Puts the stage back to its untuned draft.
  void Redo(int stageNum);
  void Put(const Stage& stage) { stages[stage.front().stageNum] = stage; }
  void Save() const;

 private:
  std::filesystem::path tableFile;
  std::uint64_t seed;
  std::vector<Recipe> recipes;
  std::vector<StagePlan> plans;
  Stages stages;
};

}  // namespace dw
