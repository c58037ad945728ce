#pragma once

#include "platform/node.h"

namespace dw {

class Image;

// A fixed peg the size of a ball, which nothing breaks.
class Wall : public Node {
 public:
  explicit Wall(Node& parent);

  // '2' is the skull and '3' the gear; any other character is the plain ball.
  void SetWallType(char index);

 private:
  Image& picture;
};

}  // namespace dw
