/*
 * Registers the bench subcommand, whose callback runs the benchmarks unless a flag hidden from the
 * help asks for PlayInWindow.
 */
#include "commands.h"
#include "trials/benchmarks.h"

namespace dw {

void AddBenchCommand(CLI::App& app) {
  CLI::App& command = *app.add_subcommand("bench", "Measure speed and memory");
  const CLI::Option* inWindow = command.add_flag("--in-window")->group("");
  command.callback([inWindow] { *inWindow ? PlayInWindow() : RunBenchmarks(); });
}

}  // namespace dw
