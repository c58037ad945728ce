/*
 * Runs the game as a desktop program: it parses the command line, opens the devices and stays in
 * the main loop until that returns. Play keeps the devices as locals declared before the game, so
 * they are destroyed after it. An exception travels up to main, which turns it into a message and
 * an exit status: 2 for bad arguments, 1 for other failures.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/size_option.h"
#include "backends/box2d/box2d_dynamics.h"
#include "backends/local/event_file.h"
#include "backends/pango/pango_typesetter.h"
#include "backends/sdl/asset_folder.h"
#include "backends/sdl/desktop.h"
#include "backends/sdl/main_loop.h"
#include "backends/sdl/sdl_sound.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sqlite/sqlite_storage.h"
#include "backends/system/system.h"

namespace dw {
namespace {

constexpr int failed = 1;
constexpr int badArguments = 2;

struct Options {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<PixelSize> size;
};

void Describe(CLI::App& app, Options& options) {
  // The version must be a string literal, since the compiler joins it to the text before it.
  app.set_version_flag("--version", "Drizzlewick " DRIZZLEWICK_VERSION);
  app.add_option("--data-dir", options.dataFolder,
                 "Where to save (default: $XDG_DATA_HOME/drizzlewick)")
      ->type_name("DIR");
  const auto setSize = [&options](const std::string& text) {
    options.size = ParsePixelSize(text);
    // A ValidationError is also a ParseError, so a bad size ends in main with the status for bad
    // arguments.
    if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
  };
  app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
}

void Play(const Options& options) {
  const auto dataFolder = options.dataFolder ? *options.dataFolder : UserDataFolder("drizzlewick");
  SqliteStorage storage(dataFolder);
  // This second storage has a folder of its own. It goes to the local services, while the first
  // one goes to the engine.
  SqliteStorage account(dataFolder / "account");
  const EventFile events(dataFolder / "analytics.jsonl");
  // The callback refers to `events`, which therefore has to outlive the game.
  const auto logEvent = [&events](const std::string& line) { events.Append(line); };

  PangoTypesetter typesetter;  // Early: it looks for fonts on a thread of its own.
  const std::filesystem::path assetFolder = FindAssetFolder();
  Content content = LoadContent(assetFolder);
  SdlWindow window("Drizzlewick", assetFolder, options.size);
  SdlSound sound(assetFolder);
  SystemCalendar calendar;
  const std::uint64_t seed = std::chrono::system_clock::now().time_since_epoch().count();

  Game game(
      {window, typesetter, sound, storage, calendar, CreateBox2DDynamics, SystemLanguage(), seed},
      {account, logEvent, CopyToClipboard, OpenLink}, std::move(content));
  RunMainLoop(game.engine, window, sound);
}

int Complain(const std::exception& error, int status) {
  fmt::print(stderr, "drizzlewick: {}\n", error.what());
  return status;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  CLI::App app{"Drizzlewick: link the Wobblins in the village well.", "drizzlewick"};
  try {
    dw::Options options;
    dw::Describe(app, options);
    app.parse(argc, argv);
    dw::Play(options);
  } catch (const CLI::Success& request) {
    // CLI::Success derives from ParseError, so its handler has to come first. Otherwise --help and
    // --version would end as bad arguments instead of printing their text and returning 0.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return dw::Complain(error, dw::badArguments);
  } catch (const std::exception& error) {
    return dw::Complain(error, dw::failed);
  }
}
