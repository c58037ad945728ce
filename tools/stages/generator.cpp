/*
 * Tunes a list of stages in worker processes and stores the results in the workshop. A worker
 * plans and tunes one stage by playing trials, then answers with text, which is how the result
 * gets back from its process. The `keep` callback parses that text, stores the stage unless it
 * repeats another, and saves at intervals.
 */
#include "stages/generator.h"

#include <fmt/core.h>

#include <cstdio>

#include "bot/play.h"
#include "bot/process_pool.h"
#include "driver/headless_game.h"
#include "stages/tuner.h"

namespace dw {
namespace {

constexpr int stagesPerSave = 10;

// The tuner's way to judge a stage: one game that stops at the clear. A stuck game is reported
// with its seed and stage text, so that it can be played again, and counts as not won.
Trial PlayTrial(const Stage& stage, std::uint64_t seed) {
  const int stageNum = stage.front().stageNum;
  const PlayReport report = PlayStage({.stages = HeadlessGame::Stages(StageText(stage)),
                                       .stage = stageNum,
                                       .seed = seed,
                                       .stopAtClear = true});
  if (report.result == PlayResult::Stuck) {
    fmt::print(stderr, "a trial of stage {} got stuck on seed {}:\n{}", stageNum, seed,
               StageText(stage));
  }
  return {report.result == PlayResult::Won, report.needed, report.score};
}

// A worker's answer: one line about the stage, then its stage text.
std::string TuneAndDescribe(const Workshop& workshop, const StagePlan& plan) {
  const auto isRepeat = [&](const Stage& stage) { return workshop.Repeats(stage); };
  const TunedStage tuned = TuneStage(plan, workshop.Seed(), PlayTrial, isRepeat);
  return fmt::format(
      "stage {:4}  limit {:2}  wins {:3.0f}% of {:3.0f}%  size {:.2f}  scatter {:.2f}  "
      "{:3} plays  {}\n{}",
      plan.stageNum, tuned.stage.front().limit, 100 * tuned.winRate, 100 * plan.winRate, tuned.size,
      tuned.scatter, tuned.trialCount, plan.recipe ? plan.recipe->text : "written by hand",
      StageText(tuned.stage));
}

}  // namespace

int TuneStages(Workshop& workshop, const std::vector<int>& stageNums, int workerCount) {
  const int count = static_cast<int>(stageNums.size());
  const auto tune = [&](int index) {
    return TuneAndDescribe(workshop, workshop.PlanOf(stageNums[index]));
  };
  int untunedCount = 0;
  // An empty answer means that the worker crashed; the stage is then left as it was.
  const auto keep = [&](int index, const std::optional<std::string>& answer) {
    const int stageNum = stageNums[index];
    std::string summary = fmt::format("stage {:4}  crashed", stageNum);
    if (answer) {
      summary = answer->substr(0, answer->find('\n'));
      // Must come before the summary is added to, since its length marks where the stage text
      // starts in the answer.
      const Stage tuned = ReadStages(answer->substr(summary.size())).at(stageNum);
      // Workers that ran side by side cannot see each other's stages; a rerun mends the later.
      if (workshop.Repeats(tuned)) {
        summary += "  repeats a stage tuned meanwhile";
      } else {
        workshop.Put(tuned);
      }
    }
    // Asks the workshop, not the answer, so a stage that crashed or repeated isn't counted if the
    // workshop already has it as done.
    untunedCount += !workshop.IsDone(stageNum);
    fmt::print("[{}/{}] {}\n", index + 1, count, summary);
    std::fflush(stdout);
    if ((index + 1) % stagesPerSave == 0) workshop.Save();
  };
  RunInProcesses(count, tune, keep, workerCount);
  // Catches what the saves by tens leave over: with 25 stages, the last five.
  workshop.Save();
  return untunedCount;
}

}  // namespace dw
