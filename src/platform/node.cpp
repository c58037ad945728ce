/*
 * Keeps the trees of nodes consistent: who owns a node, whether it is shown and where it stands. A
 * change of switch or parent goes through `RefreshShown`, which carries the result down the
 * subtree, so that `isShown` can be read without climbing to the root. Sequences and handlers are
 * passed on to the scene's scheduler and tick lists, and positions are worked out from the
 * ancestors on each call.
 */
#include "platform/node.h"

#include <algorithm>

#include "platform/scene.h"

namespace dw {
namespace {

class Handler : public Ticker {
 public:
  Handler(Node& node, TickList& list, std::function<void()> handle)
      : Ticker(node, list), handle(std::move(handle)) {
    SetEnabled(true);
  }

 private:
  void Tick(float) override { handle(); }

  std::function<void()> handle;
};

}  // namespace

Node::Node(Scene& scene, float unitsPerCanvasUnit)
    : scene(scene), generation(scene.TakeGeneration()), unitsPerCanvasUnit(unitsPerCanvasUnit) {}

Node::Node(Node& parent) : Node(parent.scene, parent.unitsPerCanvasUnit) {
  this->parent = &parent;
  isShown = parent.isShown;
}

Node::~Node() {
  // The count goes up before the counter is given back, so old handles stay empty even when a
  // later node takes the counter over.
  BeginNewLife();
  scene.freeGenerations.push_back(generation);
}

void Node::Destroy() {
  SetActive(false);
  // Must come before the doomed handle is made, or that handle would be void too and the node
  // would never be removed. A second call voids the first doomed handle, and the newer one does
  // the removal.
  BeginNewLife();
  scene.doomed.emplace_back(this);
}

void Node::SetParent(Node& newParent) {
  if (parent == &newParent) return;
  const auto self = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  // This leaves a null slot in the old list until the erase. `self` survives the push because the
  // early return has ruled out that both lists are the same.
  newParent.children.push_back(std::move(*self));
  parent->children.erase(self);
  parent = &newParent;
  RefreshShown();
}

void Node::SetActive(bool isOn) {
  if (std::exchange(isActive, isOn) != isOn) RefreshShown();
}

void Node::RefreshShown() {
  const bool shouldShow = isActive && (!parent || parent->isShown);
  // Switching on a node under a hidden parent ends here, since nothing changes for the subtree.
  if (std::exchange(isShown, shouldShow) == shouldShow) return;

  if (!isShown) StopSequences();
  for (const auto& attachment : attachments) attachment->OnShownChanged();
  // By index, since a child that is told may add siblings.
  for (std::size_t index = 0; index < children.size(); ++index) children[index]->RefreshShown();
  shouldShow ? OnShown() : OnHidden();
}

void Node::StartTree() {
  OnStart();
  // The size is read anew each time, so children added by `OnStart` are started as well.
  for (std::size_t index = 0; index < children.size(); ++index) children[index]->StartTree();
}

SequenceId Node::Start(Sequence sequence) {
  return isShown ? scene.scheduler.Start(*this, std::move(sequence)) : SequenceId::None;
}

void Node::StopSequence(SequenceId id) { scene.scheduler.Stop(id); }

void Node::StopSequences() { scene.scheduler.StopAll(*this); }

bool Node::IsRunning(SequenceId id) const { return scene.scheduler.IsRunning(id); }

Ticker& Node::EveryFrame(std::function<void()> handler) {
  return Attach<Handler>(scene.frameHandlers, std::move(handler));
}

Ticker& Node::EveryPhysicsStep(std::function<void()> handler) {
  return Attach<Handler>(scene.physicsHandlers, std::move(handler));
}

Vec2 Node::PinnedPosition() const {
  if (pin == Vec2{}) return position;
  return position + pin * scene.screen.Margin() * unitsPerCanvasUnit;
}

Transform Node::ToCanvas() const {
  const Transform local = Transform::From(PinnedPosition(), rotation, scale);
  return parent ? parent->ToCanvas() * local : local;
}

Vec2 Node::WorldPosition() const {
  Vec2 point = PinnedPosition();
  // Stops below the root, whose own scale and position are therefore left out, unlike in
  // `ToCanvas`.
  for (const Node* above = parent; above && above->parent; above = above->parent) {
    point = Transform::From(above->PinnedPosition(), above->rotation, above->scale)(point);
  }
  return point;
}

}  // namespace dw
