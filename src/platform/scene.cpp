#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace dw {

Scene::Scene(Engine& engine)
    : engine(engine),
      store(engine.store),
      screen(engine.screen),
      finger(engine.finger),
      decoration(engine.RandomStream("decoration")),
      physics(engine.devices.createDynamics()),
      world(*this, 1 / Screen::canvasUnitsPerWorldUnit),
      canvas(*this, 1) {
  world.scale = Uniform(Screen::canvasUnitsPerWorldUnit);
  world.sortOrder = 0;
  canvas.sortOrder = canvasOrder;
}

// The sequences go first, while all that their frames refer to is still there.
Scene::~Scene() { scheduler.Clear(); }

void Scene::Start() {
  world.StartTree();
  canvas.StartTree();
}

void Scene::RemoveDestroyed() {
  scheduler.Sweep();
  for (const Handle<Node>& node : std::exchange(doomed, {})) {
    // A node may have gone already, with its parent.
    if (!node) continue;
    auto& siblings = node->parent->children;
    const auto place = std::ranges::find(siblings, node.Get(), &std::unique_ptr<Node>::get);
    const std::unique_ptr<Node> removed = std::move(*place);
    siblings.erase(place);
  }
}

std::uint32_t* Scene::TakeGeneration() {
  if (freeGenerations.empty()) return &generations.emplace_back();
  std::uint32_t* counter = freeGenerations.back();
  freeGenerations.pop_back();
  return counter;
}

}  // namespace dw
