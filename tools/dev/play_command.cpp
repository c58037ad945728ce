/*
 * Has the bot play a range of stages and prints a line of JSON for each play. Play numbers the
 * jobs, `optionsOf` turns a job number into a stage and a seed, and PlayJob plays it under
 * RunInProcesses. Its answer is one string, whose first character is the verdict and whose rest
 * `print` sends to standard output. One bad verdict or crash makes the command fail.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/content.h"
#include "bot/play.h"
#include "bot/process_pool.h"
#include "commands.h"
#include "stage_range.h"

namespace dw {
namespace {

struct PlayCommand {
  std::string stages;
  int runs = 1;
  std::uint64_t seed = 1;
  bool isUntilWin = false;
  std::filesystem::path table;
  int workers = 0;
};

// A job answers with one of these, followed by its lines of JSON.
constexpr char passed = '+';
constexpr char failed = '-';

// Plays on successive seeds until the stage is won, `tries` times at most.
std::string PlayJob(PlayOptions options, int tries, bool mustWin) {
  std::string lines;
  for (; tries > 0; --tries, ++options.seed) {
    const PlayReport report = PlayStage(options);
    lines += ToJson(report) + '\n';
    if (report.result == PlayResult::Stuck) return failed + lines;
    if (report.result != PlayResult::Lost) return passed + lines;
  }
  // All tries were lost, which is a failure only for --until-win; a stuck play fails either way.
  return (mustWin ? failed : passed) + lines;
}

void ShowProgress(std::string_view text) {
  // Only for a terminal: the line is wiped and written again each time, which a log could not
  // show.
  if (isatty(STDERR_FILENO)) fmt::print(stderr, "\r\x1b[K{}", text);
}

void Play(const PlayCommand& command) {
  const StageRange stages = ParseStageRange(command.stages);
  const auto table = command.table.empty() ? nullptr : LoadStageTable(command.table);
  // The tries at one stage depend on each other, so they are one job.
  const int jobsPerStage = command.isUntilWin ? 1 : command.runs;
  const int jobCount = stages.Count() * jobsPerStage;
  const auto optionsOf = [&](int job) {
    // With stages 5-6 and 3 runs, job 4 is stage 5 + 4 / 3 = 6 on seed 1 + 4 % 3 = 2. With
    // --until-win there is one job a stage, and the remainder is 0.
    return PlayOptions{table, stages.first + job / jobsPerStage, command.seed + job % jobsPerStage};
  };

  bool isAllWell = true;
  const auto play = [&](int job) {
    // One try for each job, or all the runs in one job with --until-win.
    return PlayJob(optionsOf(job), command.runs / jobsPerStage, command.isUntilWin);
  };
  const auto print = [&](int job, const std::optional<std::string>& answer) {
    ShowProgress("");
    if (answer) {
      fmt::print("{}", answer->substr(1));
      std::fflush(stdout);
    } else {
      const PlayOptions options = optionsOf(job);
      fmt::print(stderr, "stage {} crashed, playing from seed {}\n", options.stage, options.seed);
    }
    // The order matters: a crashed job has no answer to look into.
    isAllWell = isAllWell && answer && answer->front() == passed;
    if (job + 1 < jobCount) ShowProgress(fmt::format("{} of {}", job + 1, jobCount));
  };
  RunInProcesses(jobCount, play, print, command.workers);
  if (!isAllWell) throw CLI::RuntimeError(1);
}

}  // namespace

void AddPlayCommand(CLI::App& app) {
  const auto options = std::make_shared<PlayCommand>();
  CLI::App& command = *app.add_subcommand("play", "Let the bot play; prints a JSON line a play");
  command.add_option("--stages", options->stages, "A stage, or a range such as 1-100")->required();
  command.add_option("--runs", options->runs, "Plays of each stage, on successive seeds")
      ->check(CLI::Range(1, 100000));
  command.add_option("--seed", options->seed, "The seed of each stage's first play");
  command.add_flag("--until-win", options->isUntilWin, "Leave a stage once won; fail if it isn't");
  command.add_option("--table", options->table, "A stage text to use in place of the game's");
  command.add_option("--jobs", options->workers, "Processes to use; one for each core by default");
  command.callback([options] { Play(*options); });
}

}  // namespace dw
