#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/game.h"
#include "backends/headless/headless_devices.h"
#include "platform/control.h"
#include "platform/label.h"

namespace dw {

// The real game without a window, on a stepped clock, and a hand to play it with. Only one can
// exist at a time. Points are on the canvas unless they are said to be in the world.
class HeadlessGame {
 public:
  static constexpr float frameSeconds = 1.0f / 60;

  enum class Entry {
    FirstScene,  // As a player starts the game.
    Map,         // Through the title to the stage map, with today's present already claimed.
  };

  struct Options {
    std::uint64_t seed = 1;
    PixelSize size{720, 1280};
    std::string systemLanguage = "en";
    StoredValues profile;  // What the settings store holds at the start.
    // Without them, the game's own stages.
    std::shared_ptr<const StageTable> stages;
    Entry entry = Entry::Map;
    // No interstitial arrives unless it is asked for here, since one stops the game until closed.
    Network network{.interstitials = {Connection::State::Fails}};
    // Real devices in place of the headless ones; a storage also stands in for `profile`.
    Display* display = nullptr;
    SoundDevice* sound = nullptr;
    Storage* storage = nullptr;
  };

  // Runs the game up to its entry.
  explicit HeadlessGame(Options options);
  ~HeadlessGame();

  // The stages of a stage text, for `Options::stages`. Throws if the text is malformed.
  static std::shared_ptr<const StageTable> Stages(std::string_view text);

  Engine& GetEngine() const { return game->engine; }
  Scene& GetScene() const { return game->engine.GetScene(); }
  // The scene that takes touches: an advertisement or a service's screen while one is open.
  Scene& FrontScene() const { return game->engine.FrontScene(); }
  LocalServices& GetServices() const { return game->localServices; }
  // Since this object was made, across restarts.
  double Seconds() const { return seconds; }

  void Frame(float realSeconds = frameSeconds);
  void Run(float duration);
  // False if the condition still doesn't hold after `maxSeconds`.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);
  // Ends the game in an orderly way and starts it again on the same store.
  void Restart();
  // Starts a stage at once, as its popup would. For a game that entered at the map.
  void EnterStage(int stage);

  // Each of these runs the frames that the game needs to notice it.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Lift();
  void Tap(Vec2 point);
  // Waits for the control to come within reach and to rest, then taps it. False if it never does.
  bool Tap(const Control& control, float maxSeconds = 10);
  // One stroke through points of the world.
  void Stroke(std::span<const Vec2> worldPoints);
  void PressBackKey();

  // Where a finger would reach the control now, if it is shown, on screen and not covered.
  std::optional<Vec2> TouchPoint(const Control& control) const;
  bool IsReachable(const Control& control) const { return TouchPoint(control).has_value(); }
  std::vector<Button*> ReachableButtons() const;
  // The labels with a text that are shown, and lie on the screen.
  std::vector<Label*> ShownLabels() const;
  bool Sees(std::string_view text) const;
  void Screenshot(const std::filesystem::path& png);

  HeadlessDevices devices;
  // Hears how long, in real seconds, the game took over each frame.
  std::function<void(double)> onFrameTimed;
  // What the local services keep and hand on. All of it lasts across restarts.
  MemoryStorage account;
  std::vector<std::string> analyticsLines;
  std::vector<std::string> copiedTexts;
  std::vector<std::string> openedLinks;

 private:
  void Launch();
  void PassTitle();
  void Touch(InputEvent::Kind kind, Vec2 point);

  Options options;
  std::unique_ptr<Game> game;
  Vec2 fingerPoint;
  double seconds = 0;
};

// Calls `visit` for each shown node of type T in the tree, in the tree's order.
template <class T, class Visit>
void ForEachShown(Node& root, const Visit& visit) {
  if (!root.IsShown()) return;
  if (auto* match = dynamic_cast<T*>(&root)) visit(*match);
  for (const auto& child : root.Children()) ForEachShown<T>(*child, visit);
}

}  // namespace dw
