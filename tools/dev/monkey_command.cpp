/*
 * Plays the game at random for the minutes asked and fails if anything went wrong. Run splits the
 * time into sittings and hands them to RunInProcesses, where `sit` turns an exception into a text
 * and `report` counts and prints the faults. AddMonkeyCommand only ties the options to Run.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bot/process_pool.h"
#include "commands.h"
#include "trials/monkey.h"

namespace dw {
namespace {

// A long run is cut into sittings on successive seeds, which run side by side and can each be
// repeated alone.
constexpr double sittingMinutes = 15;

struct MonkeyCommand {
  double minutes = sittingMinutes;
  std::uint64_t seed = 1;
  int workers = 0;
};

void Run(const MonkeyCommand& command) {
  // Rounds up, so 40 minutes make three sittings of 15, 15 and 10 minutes, on seeds 1, 2 and 3 by
  // default.
  const auto sittings = static_cast<int>(std::ceil(command.minutes / sittingMinutes));
  const auto minutesOf = [&](int sitting) {
    return std::min(sittingMinutes, command.minutes - sitting * sittingMinutes);
  };
  const auto sit = [&](int sitting) -> std::string {
    try {
      RunMonkey(command.seed + sitting, minutesOf(sitting));
      return {};
    } catch (const std::exception& fault) {
      return fault.what();
    }
  };
  int faults = 0;
  const auto report = [&](int sitting, const std::optional<std::string>& fault) {
    // An empty text means a sitting without a fault. A missing one, left by a crash, does not
    // equal it and is counted.
    if (fault == "") return;
    ++faults;
    fmt::print(stderr, "monkey --minutes {} --seed {}: {}\n", minutesOf(sitting),
               command.seed + sitting, fault.value_or("crashed"));
  };
  RunInProcesses(sittings, sit, report, command.workers);
  fmt::print("{} game minutes, {} faults\n", command.minutes, faults);
  if (faults > 0) throw CLI::RuntimeError(1);
}

}  // namespace

void AddMonkeyCommand(CLI::App& app) {
  const auto options = std::make_shared<MonkeyCommand>();
  CLI::App& command = *app.add_subcommand("monkey", "Play the whole game at random");
  command.add_option("--minutes", options->minutes, "Game minutes")->check(CLI::Range(0.1, 1e6));
  command.add_option("--seed", options->seed, "The seed of the first quarter of an hour");
  command.add_option("--jobs", options->workers, "Processes to use; one for each core by default");
  command.callback([options] { Run(*options); });
}

}  // namespace dw
