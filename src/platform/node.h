#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/sequence.h"

namespace dw {

class Node;
class Painter;
class Scene;
class Ticker;

// Something that a node carries and that works only while the node is shown: a tween, an
// animator, a physics body.
class Attachment {
 public:
  explicit Attachment(Node& node) : node(node) {}
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  virtual ~Attachment() = default;

  Node& node;

 private:
  friend class Node;

  virtual void OnShownChanged() = 0;
};

// A scene object. It owns its children, its attachments and the sequences started on it. A
// component is a subclass whose constructor takes its parent first; a template is such a
// constructor. A hidden node and all below it cost nothing in a frame.
class Node {
 public:
  explicit Node(Node& parent);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Creates a child, shown, that is drawn over its earlier siblings.
  template <class T = Node, class... Args>
  T& Add(Args&&... args) {
    auto child = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *child;
    children.push_back(std::move(child));
    return added;
  }
  template <class T = Node, class... Args>
  T& AddAt(Vec2 at, Args&&... args) {
    T& added = Add<T>(std::forward<Args>(args)...);
    added.position = at;
    return added;
  }
  template <class T, class... Args>
  T& Attach(Args&&... args) {
    auto attachment = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *attachment;
    attachments.push_back(std::move(attachment));
    return added;
  }
  // Hides the node now, voids its handles, and removes it at the end of the frame.
  void Destroy();

  Node* Parent() const { return parent; }
  // Becomes the last child of another node in the same space; its own position stays as it is.
  void SetParent(Node& newParent);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }

  // Hiding a node stops the sequences, and pauses the attachments, of all that it hides.
  void SetActive(bool isOn);
  // The node's own switch.
  bool IsActive() const { return isActive; }
  // Whether the node and all its ancestors are active.
  bool IsShown() const { return isShown; }

  // Runs the sequence up to its first wait, and the rest on later frames. A hidden node starts
  // nothing.
  SequenceId Start(Sequence sequence);
  // A sequence that stops itself runs on to its next wait and ends there.
  void StopSequence(SequenceId id);
  void StopSequences();
  bool IsRunning(SequenceId id) const;

  // Calls the handler once in each frame, or before each physics step, while the node is shown.
  Ticker& EveryFrame(std::function<void()> handler);
  Ticker& EveryPhysicsStep(std::function<void()> handler);

  // Voids every handle to this node. A pooled node does so when it goes back to its pool.
  void BeginNewLife() { ++*generation; }

  // From this node's own space to the canvas.
  Transform ToCanvas() const;
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  // The position in the space of its root: world units under the world, else canvas units.
  Vec2 WorldPosition() const;
  // Where the picture is, which trails a node that a body moves in steps.
  Vec2 DrawnPosition() const { return position + positionLag; }
  float DrawnRotation() const { return rotation + rotationLag; }
  // How many of this node's units make a canvas unit, leaving every node's scale aside.
  float UnitsPerCanvasUnit() const { return unitsPerCanvasUnit; }

  Scene& scene;

  // Relative to the parent.
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  // Multiplies the colour of the node and of all below it.
  Color color;
  // Higher orders are drawn over lower ones, and take touches first; equal orders go by the
  // tree. A node without one has its parent's.
  std::optional<int> sortOrder;
  // Holds the node to an edge of a screen that is taller or wider than the canvas: {0, 1} is the
  // top edge, {-1, -1} the bottom left corner.
  Vec2 pin;

 protected:
  // Called once on each node of a new scene, when the whole scene has been built.
  virtual void OnStart() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  // Draws the node itself, in its own space, under its children.
  virtual void Draw(Painter&) {}
  // The area, in the node's own space, outside which its children are neither seen nor touched.
  virtual std::optional<Rect> ClipArea() const { return std::nullopt; }

 private:
  friend class Body;
  friend class Painter;
  friend class Scene;
  friend class Scheduler;
  friend class TouchRouter;
  template <class T>
  friend class Handle;

  Node(Scene& scene, float unitsPerCanvasUnit);
  void RefreshShown();
  void StartTree();
  Vec2 PinnedPosition() const;

  Node* parent = nullptr;
  std::uint32_t* generation;
  float unitsPerCanvasUnit;
  // How far the picture is behind the node's body, which moves in steps.
  Vec2 positionLag;
  float rotationLag = 0;
  int sequenceCount = 0;
  bool isActive = true;
  bool isShown = true;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Attachment>> attachments;
};

// A reference to a node that may be held across a wait: it turns empty when the node is destroyed
// or begins a new life. It must not outlive the node's scene.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* node)
      : node(node),
        counter(node ? static_cast<const Node*>(node)->generation : nullptr),
        generation(node ? *counter : 0) {}
  Handle(T& node) : Handle(&node) {}

  T* Get() const { return node && *counter == generation ? node : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!Get()) std::terminate();
    return *node;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* node = nullptr;
  const std::uint32_t* counter = nullptr;
  std::uint32_t generation = 0;
};

}  // namespace dw
