#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/node.h"

namespace dw {

// Up to `count` reusable nodes of one kind, which are the pool's children. A copy is made when it
// is first needed, so a pool costs nothing until it is used.
template <class T>
class ObjectPool : public Node {
 public:
  // Each copy is constructed from `args`; pass a reference as std::ref.
  template <class... Args>
  ObjectPool(Node& parent, int count, Args... args)
      : Node(parent),
        unmadeCount(count),
        makeCopy([this, args...]() -> T& { return Add<T>(args...); }) {}

  // The object that came back last, shown; null when all are in use.
  T* Pop() {
    T* object = nullptr;
    if (!stackPool.empty()) {
      object = stackPool.back();
      stackPool.pop_back();
    } else if (unmadeCount > 0) {
      --unmadeCount;
      object = &makeCopy();
    }
    if (object) object->SetActive(true);
    return object;
  }

  // Hides the object and takes it back. Giving it back a second time changes nothing.
  void Push(T& object) {
    if (std::ranges::find(stackPool, &object) != stackPool.end()) return;
    stackPool.push_back(&object);
    object.SetActive(false);
  }

  // The objects that have been taken and not given back.
  std::vector<T*> InUse() const {
    std::vector<T*> objects;
    for (const auto& child : Children()) {
      T* object = static_cast<T*>(child.get());
      if (std::ranges::find(stackPool, object) == stackPool.end()) objects.push_back(object);
    }
    return objects;
  }

 private:
  int unmadeCount;
  std::function<T&()> makeCopy;
  std::vector<T*> stackPool;
};

}  // namespace dw
