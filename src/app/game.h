#pragma once

#include "app/content.h"
#include "backends/local/local_services.h"
#include "platform/engine.h"

namespace dw {

// The whole game on a set of devices: its three scenes, and the services that they talk to.
class Game {
 public:
  enum class Entry { FirstScene, MainScene };

  // The entry scene is there after the engine's first frame.
  Game(Devices devices, LocalHost host, Content content, Entry entry = Entry::FirstScene);

 private:
  SceneLoad& LoadFirstScene();
  SceneLoad& LoadTitle();
  SceneLoad& LoadMainScene();
  void BuildMainScene(Scene& scene);

  const Content content;

 public:
  LocalServices localServices;
  // Last, so that the scenes end before what they refer to.
  Engine engine;
};

}  // namespace dw
