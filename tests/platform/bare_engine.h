/*
 * Gives tests an engine they step by hand, in fixed frames of a sixtieth of a second, with touches
 * given in canvas coordinates and converted to pixels when posted.
 */
#pragma once

#include <gtest/gtest.h>

#include "backends/headless/headless_devices.h"
#include "platform/engine.h"

namespace dw {

// The engine on headless devices, with an empty scene and no game.
class BareEngine {
 public:
  explicit BareEngine(std::uint64_t seed = 1) : engine(devices.ForEngine(seed)) {}

  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.Frame(1.0f / 60);
  }
  void Post(InputEvent::Kind kind, Vec2 canvasPoint = {}) {
    engine.Post({kind, engine.screen.CanvasToPixels()(canvasPoint)});
  }
  // Both events are queued before the one frame that handles them.
  void Tap(Vec2 canvasPoint) {
    Post(InputEvent::Kind::TouchDown, canvasPoint);
    Post(InputEvent::Kind::TouchUp, canvasPoint);
    RunFrames(1);
  }

  // The order matters: the engine is built from the devices, and the scene reference from the
  // engine.
  HeadlessDevices devices;
  Engine engine;
  Scene& scene = engine.GetScene();
};

}  // namespace dw
