#pragma once

#include "board/cue.h"
#include "platform/node.h"

namespace dw {

class Flare;
class Image;
struct Sprite;

// What a piece looks like. Ball sets it; nothing in it has a bearing on play.
struct BallLook {
  enum class Glow { Off, Steady, Pulse };

  const Sprite* body = nullptr;
  const Sprite* front = nullptr;  // Closed eyes, the glint of a bomb, the shield of the boss.
  const Sprite* glowSprite = nullptr;
  Glow glow = Glow::Off;
  float size = 1;
  int order = 0;  // Of the glow, its lowest layer.
  Handle<Node> objLineTarget;
  bool isFrontShown = false;
  bool isMarkShown = false;
  bool hasEyes = false;  // It blinks now and then by itself.
  bool isSparkling = false;
  bool isWarning = false;
};

// Draws a piece and plays its animations.
class BallView : public Node {
 public:
  explicit BallView(Node& parent);

  void Reset();
  // `strength` 1 is the squash of a hit.
  void Bounce(float strength = 1);
  // Swells into view.
  void Appear() { birth.Start(scene); }
  void Pop();
  void PopAsCoin();
  void PlayJellyEffect();

  BallLook look;

 private:
  void Draw(Painter&) override;
  void PoseFigure();
  void PoseLayers();
  void PoseGlow();
  void PoseStroke();
  bool IsBlinking() const;

  Node& upright;  // Undoes the roll of the body.
  Node& figure;
  Image& spriteGlow;
  Image& spriteBall;
  Image& spriteBallFront;
  Image& objBombEffect;
  Image& objTimeWarnEffect;
  Image& spriteMarkBack;
  Image& spriteLine;
  Image& spriteMark;
  Flare& aniDestroyJelly;
  Flare& aniDestroyCoinBall;

  Cue birth;
  Cue aniHitBall;
  Cue aniDestroyBall;
  float bounceStrength = 0;
  bool isPopped = false;
  float blinkPeriod;
  float blinkPhase;
};

}  // namespace dw
