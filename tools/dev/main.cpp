/*
 * Gathers the subcommands into one command line, runs the chosen one, and turns whatever it throws
 * into an exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "commands.h"

namespace {

constexpr int failed = 1;
constexpr int badArguments = 2;

int Complain(const std::exception& error, int status) {
  fmt::print(stderr, "drizzlewick-dev: {}\n", error.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The authors' tool of Drizzlewick.", "drizzlewick-dev"};
  app.require_subcommand(1);
  dw::AddBenchCommand(app);
  dw::AddMonkeyCommand(app);
  dw::AddPlayCommand(app);
  dw::AddShotsCommand(app);
  dw::AddStagesCommand(app);
  try {
    // The callbacks run in here as well. Success and RuntimeError are kinds of ParseError, so
    // their handlers must stay ahead of its own.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::RuntimeError& failure) {
    return failure.get_exit_code();
  } catch (const CLI::ParseError& error) {
    return Complain(error, badArguments);
  } catch (const std::exception& error) {
    return Complain(error, failed);
  }
}
