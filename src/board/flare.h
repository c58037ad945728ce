#pragma once

#include "board/cue.h"
#include "platform/drawing.h"

namespace dw {

struct FlareStyle {
  const Sprite* sprite = nullptr;
  Vec2 from;  // Scales.
  Vec2 to;
  float seconds = 0.3f;
  float delay = 0;
  float spin = 0;  // Degrees over its life.
  Color color;
  Blend blend = Blend::Add;
};

// A picture that swells and fades away, anew each time it is shown.
class Flare : public Node {
 public:
  Flare(Node& parent, const FlareStyle& style);

  void Restart() { cue.Start(scene); }

  FlareStyle style;

 private:
  void OnShown() override { Restart(); }
  void Draw(Painter& painter) override;

  Cue cue;
};

}  // namespace dw
