/*
 * Offers four subcommands for the table of stages: making and tuning it, checking it, comparing
 * plays with its plan, and writing it out. `generate` and `pace` each open a Workshop from the
 * same two options, while `check` reads a text by itself and `export` takes the table from a
 * running game. Each Add function ties its options to an object that the callback keeps alive
 * until the command runs.
 */
#include <fmt/core.h>

#include "app/content.h"
#include "backends/system/system.h"
#include "commands.h"
#include "data/db_manager.h"
#include "driver/headless_game.h"
#include "stage_range.h"
#include "stages/generator.h"
#include "stages/pace.h"
#include "stages/soundness.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

constexpr int failed = 1;

struct WorkshopOptions {
  fs::path folder = "assets/stages";
  std::uint64_t seed = 1;

  // Binds the options to the fields of this very object, so it must stay where it is until the
  // command line is parsed.
  void AddTo(CLI::App& command) {
    command.add_option("--folder", folder, "Where the recipes and stages.csv are")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    command.add_option("--seed", seed, "The seed of the whole table")->capture_default_str();
  }
};

void AddExport(CLI::App& stages) {
  const auto folder = std::make_shared<fs::path>();
  CLI::App& command =
      *stages.add_subcommand("export", "Write the stage table as the game reads it");
  command.add_option("--data-dir", *folder, "Where to write (default: the game's data folder)");
  command.callback([folder] {
    if (folder->empty()) *folder = UserDataFolder("drizzlewick");
    create_directories(*folder);
    // The table is reached through DBManager's instance, so a game is started first and lives
    // until the save is done.
    const HeadlessGame game({});
    if (!DBManager::GetInstance()->SaveDBText(*folder)) throw CLI::RuntimeError(failed);
    fmt::print("{}\n", (*folder / DBManager::exportFileName).string());
  });
}

void Check(const fs::path& file) {
  const std::string text = ReadFile(file);
  // A text that fails as a whole counts as one fault, and its stages are looked at all the same.
  // If two of them have one fault each, the sum is 3.
  int faultCount = DBManager::CheckDBData(text) ? 0 : 1;
  const Stages stages = ReadStages(text);
  for (const auto& [stageNum, stage] : stages) {
    for (const std::string& fault : FindFaults(stage)) {
      fmt::print("stage {}, {}\n", stageNum, fault);
      ++faultCount;
    }
  }
  fmt::print("{} stages, {} faults\n", stages.size(), faultCount);
  if (faultCount > 0) throw CLI::RuntimeError(failed);
}

void AddCheck(CLI::App& stages) {
  const auto file = std::make_shared<fs::path>();
  CLI::App& command = *stages.add_subcommand("check", "Look for unsound stages in a stage text");
  command.add_option("FILE", *file, "The stage text")->required()->check(CLI::ExistingFile);
  command.callback([file] { Check(*file); });
}

struct GenerateOptions : WorkshopOptions {
  // One range for all the normal stages; any --stages given takes its place.
  std::vector<std::string> ranges{fmt::format("1-{}", DataMaster::stageCount)};
  int workerCount = 0;
  bool isRedo = false;
  bool isDraft = false;
};

std::vector<int> ListStages(const std::vector<std::string>& ranges) {
  std::vector<int> stageNums;
  for (const std::string& text : ranges) {
    const StageRange range = ParseStageRange(text);
    // ParseStageRange has a limit of its own, 9999; this one ends at the normal stages.
    if (range.last > DataMaster::stageCount) {
      throw CLI::ValidationError("--stages", "only the normal stages are generated");
    }
    for (int stageNum = range.first; stageNum <= range.last; ++stageNum)
      stageNums.push_back(stageNum);
  }
  return stageNums;
}

void Generate(const GenerateOptions& options) {
  // Read before the workshop is opened, so a wrong range ends the command with nothing changed.
  std::vector<int> stageNums = ListStages(options.ranges);
  Workshop workshop(options.folder, options.seed);
  // Without --redo the finished stages drop out here, before Redo below can make drafts of them.
  if (!options.isRedo) std::erase_if(stageNums, [&](int stage) { return workshop.IsDone(stage); });
  // Saved as drafts first, so that a run without --redo resumes this one.
  for (int stageNum : stageNums) workshop.Redo(stageNum);
  workshop.Save();
  if (options.isDraft) return;
  // A count of the stages left untuned; 0 is success.
  if (const int untuned = TuneStages(workshop, stageNums, options.workerCount)) {
    throw std::runtime_error(fmt::format("{} stages are still untuned", untuned));
  }
}

void AddGenerate(CLI::App& stages) {
  const auto options = std::make_shared<GenerateOptions>();
  CLI::App& command = *stages.add_subcommand("generate", "Make and tune the stages not yet tuned");
  options->AddTo(command);
  command.add_option("--stages", options->ranges, "Stages and ranges, such as 7,20-29")
      ->delimiter(',')
      ->capture_default_str();
  command.add_option("--jobs", options->workerCount, "Processes (default: one for each core)")
      ->check(CLI::NonNegativeNumber);
  command.add_flag("--redo", options->isRedo, "Make the stages again even if they are tuned");
  command.add_flag("--draft", options->isDraft, "Play nothing, and leave the stages untuned");
  command.callback([options] { Generate(*options); });
}

struct PaceOptions : WorkshopOptions {
  std::vector<fs::path> files;
  fs::path plot;
};

void AddPace(CLI::App& stages) {
  const auto options = std::make_shared<PaceOptions>();
  CLI::App& command =
      *stages.add_subcommand("pace", "Sum up the output of `play` against the plan");
  options->AddTo(command);
  command.add_option("FILE", options->files, "Plays")->required()->check(CLI::ExistingFile);
  command.add_option("--plot", options->plot, "Also draw the curve into this SVG file");
  command.callback([options] {
    // One sum over all the files, so the plays of a stage may be spread over several.
    Pace pace;
    for (const fs::path& file : options->files) AddPlays(pace, ReadFile(file));
    fmt::print("{}", DescribePace(pace, Workshop(options->folder, options->seed)));
    if (!options->plot.empty()) ReplaceTextFile(options->plot, PlotPace(pace));
  });
}

}  // namespace

void AddStagesCommand(CLI::App& app) {
  CLI::App& stages = *app.add_subcommand("stages", "Make, check and export the stage table");
  // Exactly one subcommand must be named; `stages` alone is an error.
  stages.require_subcommand(1);
  AddGenerate(stages);
  AddCheck(stages);
  AddPace(stages);
  AddExport(stages);
}

}  // namespace dw
