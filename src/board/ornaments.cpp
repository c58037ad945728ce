/*
 * Animates two decorations: closed eyes switched on and off at random, and a picture whose width
 * follows a turning angle.
 */
#include "board/ornaments.h"

#include "platform/scene.h"

namespace dw {

EyeBlink::EyeBlink(Node& parent, const Sprite& closedEyes)
    : Node(parent), objEye(Add<Image>(closedEyes)) {
  objEye.SetActive(false);
}

void EyeBlink::StartBlink() {
  // Keeps a second call from running two loops on the same eyes.
  StopSequences();
  Start(PlayBlinkEye());
}

Sequence EyeBlink::PlayBlinkEye() {
  constexpr int odds = 9;
  while (true) {
    objEye.SetActive(scene.decoration.Next(odds) == 0);
    co_await Seconds(0.75f);
  }
}

GemSimpleRotate::GemSimpleRotate(Node& parent, const Sprite& sprite) : Image(parent, sprite) {
  EveryFrame([this] {
    angle = std::fmod(angle + gemRotationSpeed * scene.time.delta, 360.0f);
    scale.x = scale.y * Direction(angle).x;
  });
}

}  // namespace dw
