#pragma once

#include <CLI/App.hpp>

namespace dw {

// Each adds its subcommand, whose callback does the work. A callback fails by throwing: a
// `CLI::RuntimeError` with the exit status, or any other exception with a message.
void AddBenchCommand(CLI::App& app);
void AddMonkeyCommand(CLI::App& app);
void AddPlayCommand(CLI::App& app);
void AddShotsCommand(CLI::App& app);
void AddStagesCommand(CLI::App& app);

}  // namespace dw
