#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/devices.h"
#include "platform/painter.h"
#include "platform/scene.h"

namespace dw {

// Fills a new scene with its nodes.
using SceneBuilder = std::function<void(Scene&)>;

// A scene on its way: one of its textures is loaded in each frame, and then it replaces the
// running scene, between two frames.
class SceneLoad {
 public:
  SceneLoad(SceneBuilder build, std::vector<const Texture*> textures)
      : build(std::move(build)), textures(std::move(textures)) {}

  // From 0 to 1.
  float Progress() const;

  // While this is off, the running scene stays although the next one is ready.
  bool allowActivation = true;

 private:
  friend class Engine;

  SceneBuilder build;
  std::vector<const Texture*> textures;
  std::size_t loadedCount = 0;
};

// Runs one scene at a time on a set of devices.
class Engine {
 public:
  explicit Engine(Devices devices);
  // Saves the writes that still wait.
  ~Engine();

  // The result lives until the new scene has taken over.
  SceneLoad& LoadScene(SceneBuilder build, std::vector<const Texture*> textures = {});
  // An engine starts with an empty scene.
  Scene& GetScene() const { return *scene; }

  // Opens an empty scene in front, as another application would open over the game. It takes all
  // input, and the game's scene stands still behind it. There is room for one.
  Scene& OpenOverlay();
  // Takes effect at the end of the frame.
  void CloseOverlay() { isOverlayClosing = true; }
  bool HasOverlay() const { return overlay != nullptr; }
  // The scene that runs: the overlay while there is one.
  Scene& FrontScene() const { return overlay ? *overlay : *scene; }

  // The event is handled at the start of the next frame.
  void Post(InputEvent event) { events.push_back(std::move(event)); }
  // Runs one frame, `realSeconds` after the one before.
  void Frame(float realSeconds);
  // The picture of the scene as it stands.
  const DrawList& Paint();

  // Random numbers of the game's seed, independent of every stream with another name.
  Random RandomStream(std::string_view name) const { return Random(devices.seed, name); }
  void Quit() { isQuitting = true; }
  bool IsQuitting() const { return isQuitting; }

  const Devices devices;
  Store store;
  Screen screen;
  Finger finger;

 private:
  void ContinueLoading();
  void FollowDisplaySize();
  void AdvanceTime(float realSeconds);
  void HandleInput();
  void Handle(const InputEvent& event);
  void StepPhysics();

  std::unique_ptr<Scene> scene;
  std::unique_ptr<Scene> overlay;
  bool isOverlayClosing = false;
  std::optional<SceneLoad> load;
  std::vector<InputEvent> events;
  Painter painter;
  double unsteppedSeconds = 0;
  bool isQuitting = false;
};

}  // namespace dw
