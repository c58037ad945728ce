#pragma once

#include "platform/node.h"

namespace dw {

// A node of which the loaded scene holds one. Managers may use one another from `OnStart` on,
// and not in their destructors.
template <class T>
class Manager : public Node {
 public:
  // None while the loaded scene holds no such manager.
  static T* GetInstance() { return static_cast<T*>(instance); }

 protected:
  explicit Manager(Node& parent) : Node(parent) { instance = this; }
  ~Manager() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline Manager* instance = nullptr;
};

}  // namespace dw
