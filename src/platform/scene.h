#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ticker.h"
#include "platform/touch_router.h"

namespace dw {

class Engine;

// Two trees of nodes, the world and the canvas over it, and all that makes them move.
class Scene {
 private:
  friend class Node;

  std::uint32_t* TakeGeneration();

  // One counter for each node that handles can watch, and the counters free for the next nodes.
  std::deque<std::uint32_t> generations;
  std::vector<std::uint32_t*> freeGenerations;
  std::vector<Handle<Node>> doomed;

 public:
  // The sort order of the canvas; the world's orders lie below it.
  static constexpr int canvasOrder = 10000;

  explicit Scene(Engine& engine);
  ~Scene();

  // Tells every node that the scene is complete.
  void Start();
  void RemoveDestroyed();

  Engine& engine;
  Store& store;
  const Screen& screen;
  const Finger& finger;
  // For all that is only seen or heard, so that it never shifts the draws of play.
  Random decoration;
  // The BCP 47 tag by which labels pick their glyph forms.
  std::string language = "en";
  std::function<void()> onBackKey;
  // Called after the display has changed its size.
  std::vector<std::function<void()>> onResized;

  SceneTime time;
  Scheduler scheduler{time};
  TickList physicsHandlers;
  TickList frameHandlers;
  TickList animations;
  Physics physics;
  Node world;
  Node canvas;
  TouchRouter touches{canvas};
};

}  // namespace dw
