/*
 * Measures start-up, table loading, play, map scrolling and memory growth, and prints each result
 * as a line. The cost of one bare physics step is measured first and handed to the play and map
 * measures, which print their times as multiples of it, so that the figures depend less on the
 * machine. Frame times come from a callback of the headless game while a bot or scripted strokes
 * drive it. Start-up is timed by running this same program again as a child, which signals through
 * its standard output.
 */
#include "trials/benchmarks.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "backends/sdl/asset_folder.h"
#include "backends/sdl/sdl_sound.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sqlite/sqlite_storage.h"
#include "bot/bot.h"
#include "data/stage_table.h"
#include "data/stage_text.h"
#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "driver/stopwatch.h"
#include "menus/menu_manager.h"
#include "rules/game_master.h"
#include "trials/bare_well.h"

namespace dw {
namespace {

constexpr int busyStage = 500;

void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

// A line of /proc/self/status, in megabytes.
double MemoryMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  double kilobytes = 0;
  while (status >> word && word != field) {
  }
  // The field must include its colon, as in "VmRSS:", since whole words are compared. If it is not
  // found, the stream has already failed and the result stays 0.
  status >> kilobytes;
  return kilobytes / 1024;
}

// Takes a copy, because nth_element reorders it, and needs at least one sample. With 200 samples
// the place is 198, the second largest value.
double Percentile99(std::vector<double> samples) {
  const auto place = samples.begin() + std::ssize(samples) * 99 / 100;
  std::ranges::nth_element(samples, place);
  return *place;
}

// Three colours make long chains and many blasts; the goals outlast the measuring.
HeadlessGame::Options BusyStage() {
  StageInfo stage;
  stage.stageNum = busyStage;
  stage.limit = 999;
  stage.starPers = {200, 200, 200, 0, 0};
  stage.starGoals = {999, 999, 999, 0, 0};
  stage.rockCounts = {2, 2, 2};
  stage.rockGoal = 6;
  stage.jellyCounts = {2, 2, 0, 0, 0, 0, 0, 2};
  stage.ufoGoals = {1, 1};
  stage.ufoHps = {40, 0};
  stage.ufoStart = 2;
  return {.stages = HeadlessGame::Stages(GetDBText(stage))};
}

void Play(HeadlessGame& game, int stage, double seconds) {
  game.EnterStage(stage);
  Bot bot(game);
  // The end is in game time, so the loop relies on the bot's actions to move the game's clock.
  for (const double end = game.Seconds() + seconds; game.Seconds() < end;) bot.Act();
}

// The real seconds of each frame in which the busy stage takes input. The bot's thinking is left
// out.
std::vector<double> BusyFrames(bool isPainted, std::size_t& drawCalls) {
  HeadlessGame game(BusyStage());
  game.devices.display.isVisible = isPainted;
  std::vector<double> frames;
  game.onFrameTimed = [&](double seconds) {
    // Frames in which the board takes no input are left out, so the number of samples also tells
    // how much game time was measured.
    if (!GameMaster::GetInstance()->board.IsTakingInput()) return;
    frames.push_back(seconds);
    // The frame's time is already taken when this runs, so painting here to count the batches does
    // not add to the sample. drawCalls keeps the largest count and is left alone when nothing is
    // painted.
    if (isPainted) drawCalls = std::max(drawCalls, game.GetEngine().Paint().batches.size());
  };
  Play(game, busyStage, 180);
  return frames;
}

void MeasurePlay(double step) {
  std::size_t drawCalls = 0;
  const std::vector<double> frames = BusyFrames(false, drawCalls);
  const double gameSeconds = static_cast<double>(frames.size()) * HeadlessGame::frameSeconds;
  // Real seconds spent per second of game. The next line divides this by the same figure for bare
  // physics: if a step of 0.02 s took 20 µs, physics would cost 0.001 per second, and a play cost
  // of 0.003 would print as 3.
  const double secondCost = std::reduce(frames.begin(), frames.end()) / gameSeconds;
  Print("play_over_physics", secondCost / (step / Dynamics::stepSeconds));
  Print("frame_p99_over_physics_step", Percentile99(BusyFrames(true, drawCalls)) / step);
  Print("draw_calls", static_cast<double>(drawCalls));
}

void MeasureMap(double step) {
  HeadlessGame::Options options;
  for (int stage = 1; stage < 1500; ++stage) options.profile[StoreKeys::StageStar(stage)] = 3;
  HeadlessGame game(options);
  game.devices.display.isVisible = true;
  game.Frame();
  // The hook is set after the first frame, so the cost of building the scene stays out of the
  // samples.
  std::vector<double> frames;
  game.onFrameTimed = [&](double seconds) { frames.push_back(seconds); };
  for (int fling = 0; fling < 40; ++fling) {
    // Thirty flings go one way and ten come back. The run after each lift lets the frames that
    // follow the stroke be timed as well.
    const float direction = fling < 30 ? 1 : -1;
    game.Press({0, -300 * direction});
    for (const float y : {-100.0f, 100.0f, 300.0f}) game.MoveTo({0, y * direction});
    game.Lift();
    game.Run(0.7f);
  }
  Print("map_frame_p99_over_physics_step", Percentile99(frames) / step);
}

void MeasureStageTable() {
  const Stopwatch watch;
  // Held in a variable so that freeing the table happens after the watch is read.
  const auto table = LoadStageTable(FindAssetFolder() / "stages" / "stages.csv");
  Print("stage_table_ms", watch.Seconds() * 1000);
}

// Over a hundred stages in a row, after twenty that have filled the pools.
void MeasureGrowth() {
  HeadlessGame game({});
  const auto playStages = [&game](int first, int count) {
    for (int stage = first; stage < first + count; ++stage) {
      Play(game, stage, 25);
      game.GetEngine().Paint();
      GameMaster::GetInstance()->EndStage();
    }
    // Read after the last stage has ended, so both readings are taken in the same state and their
    // difference is what the hundred stages between them added.
    return MemoryMb("VmRSS:");
  };
  const double before = playStages(1000, 20);
  Print("rss_growth_mb_over_100_stages", playStages(1020, 100) - before);
}

// The time runs from the start of the new process to its word that a frame is shown.
void MeasureNewProcess() {
  const Stopwatch watch;
  // The process number is spelled out because popen runs a shell, where /proc/self would no longer
  // mean this program.
  const std::string command = fmt::format("exec /proc/{}/exe bench --in-window", getpid());
  const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
  if (!child || std::fgetc(child.get()) == EOF) throw std::runtime_error("no window came up");
  Print("first_frame_ms", watch.Seconds() * 1000);
  // Passes on the rest of the child's output, and so waits until the child has closed it. The
  // pointer's deleter then reaps the process.
  for (int byte = 0; (byte = std::fgetc(child.get())) != EOF;) std::putchar(byte);
}

}  // namespace

void PlayInWindow() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    // The last argument keeps a driver that the environment already names. This must come before
    // the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("drizzlewick-bench-{}", getpid());
  SqliteStorage storage(folder);
  SdlWindow window("Drizzlewick", FindAssetFolder(), PixelSize{720, 1280});
  SdlSound sound(FindAssetFolder());
  HeadlessGame game({.entry = HeadlessGame::Entry::FirstScene,
                     .display = &window,
                     .sound = &sound,
                     .storage = &storage});
  std::putchar('!');
  // Standard output is a pipe here and is buffered; without the flush the byte would arrive late
  // and the parent would time far more than the first frame.
  std::fflush(stdout);

  // Through the title and the map, as a player comes to a stage.
  game.RunUntil([] { return MenuManager::GetInstance() != nullptr; });
  game.Tap(MenuManager::GetInstance()->title.view.objTitleButton);
  game.Run(3.5f);
  game.PressBackKey();
  Play(game, busyStage, 20);
  Print("peak_rss_mb", MemoryMb("VmHWM:"));
  remove_all(folder);
}

void RunBenchmarks() {
  MeasureNewProcess();
  MeasureStageTable();
  const double step = BarePhysicsStepSeconds();
  Print("physics_step_us", step * 1e6);
  MeasurePlay(step);
  MeasureMap(step);
  MeasureGrowth();
}

}  // namespace dw
