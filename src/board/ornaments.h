#pragma once

#include "platform/image.h"

namespace dw {

// The closed eyes of a decorative character, laid over its face.
class EyeBlink : public Node {
 public:
  EyeBlink(Node& parent, const Sprite& closedEyes);

  // Blinks at random until it is hidden.
  void StartBlink();

 private:
  Sequence PlayBlinkEye();

  Image& objEye;
};

// A picture that turns about the upright axis, like a coin spun on a table.
class GemSimpleRotate : public Image {
 public:
  GemSimpleRotate(Node& parent, const Sprite& sprite);

  float gemRotationSpeed = 5;  // Degrees a second.

 private:
  float angle = 0;
};

}  // namespace dw
