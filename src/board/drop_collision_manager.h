#pragma once

#include <functional>

#include "platform/node.h"

namespace dw {

class Ball;
struct Contact;

// A solid slab of the well that catches drops: it reports each one that meets or leaves it.
class DropCollisionManager : public Node {
 public:
  using Listener = std::function<void(Ball& drop, bool isTouching)>;

  DropCollisionManager(Node& parent, Vec2 size, Listener listener);

 private:
  void Report(const Contact& contact, bool isTouching) const;

  Listener listener;
};

}  // namespace dw
