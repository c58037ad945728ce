/*
 * Turns the look that Ball sets, together with a few running cues, into the pose of a small tree
 * of images. Calls such as Bounce and Pop only start cues or set flags; each draw then works out
 * tilt, scale, fade and layers afresh from the time and the look. One node cancels the roll of the
 * body, and a second one below it carries the tilt, squash and fade. The stroke's mark and line
 * hang from the first, so they stay level and keep their size.
 */
#include "board/ball_view.h"

#include <numbers>

#include "board/draw_order.h"
#include "board/flare.h"
#include "platform/ease.h"
#include "platform/image.h"
#include "sprites/effects.h"
#include "sprites/markers.h"

namespace dw {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

// A rolling piece rocks from side to side by this many degrees, so no face is ever upside down.
constexpr float maxTilt = 22;
constexpr float bounceSeconds = 0.45f;
constexpr float bounceDepth = 0.2f;
constexpr float birthSeconds = 0.3f;
constexpr float popSeconds = 0.13f;
constexpr float blinkSeconds = 0.14f;
constexpr float sparkleDegreesPerSecond = 70;

// Layers of a piece, above its glow.
constexpr int markBackLayer = 102;
// Far above the bodies and mark backs of nearby places. At place 1 the order is focus + 13 and the
// line lies at focus + 216, while the mark back of place 10 is at focus + 142.
constexpr int lineLayer = 203;

constexpr FlareStyle jellyBurst{.sprite = &ResourceManager::jellyBurstSprite,
                                .from = Uniform(0.5f),
                                .to = Uniform(1.2f),
                                .seconds = 0.25f,
                                .blend = Blend::Alpha};
constexpr FlareStyle coinFlip{.sprite = &ResourceManager::getCoinSprites[0],
                              .from = {0.1f, 0.8f},
                              .to = Uniform(1.3f),
                              .seconds = 0.33f,
                              .blend = Blend::Alpha};

// From 0 to 1 and back, once in each period.
float Throb(const Scene& scene, float period) {
  // A cosine makes the turn smooth at both ends: with a period of 0.8 the result is 0 at the
  // start, 0.5 after 0.2 seconds and 1 after 0.4.
  const auto phase = static_cast<float>(std::fmod(scene.time.game, period)) / period;
  return 0.5f - 0.5f * std::cos(turn * phase);
}

void Show(Image& image, const Sprite* sprite, bool isOn, int order) {
  // A missing picture hides the image, whatever `isOn` says.
  image.SetActive(isOn && sprite);
  if (sprite) image.SetSprite(*sprite);
  image.sortOrder = order;
}

}  // namespace

BallView::BallView(Node& parent)
    : Node(parent),
      upright(Add()),
      figure(upright.Add()),
      spriteGlow(figure.Add<Image>()),
      spriteBall(figure.Add<Image>()),
      spriteBallFront(figure.Add<Image>()),
      objBombEffect(figure.Add<Image>()),
      objTimeWarnEffect(figure.Add<Image>()),
      spriteMarkBack(figure.Add<Image>()),
      spriteLine(upright.Add<Image>()),
      spriteMark(upright.Add<Image>()),
      aniDestroyJelly(upright.Add<Flare>(jellyBurst)),
      aniDestroyCoinBall(upright.Add<Flare>(coinFlip)),
      blinkPeriod(scene.decoration.Range(3, 8)),
      blinkPhase(scene.decoration.Range(0, 8)) {
  aniDestroyJelly.sortOrder = aniDestroyCoinBall.sortOrder = DrawOrder::effect;
  Reset();
}

void BallView::Reset() {
  // Clears the line target and the eyes too, so a set-up must fill in the whole look after this.
  // The cue of the pop needs no clearing, as it is read only while `isPopped` is set.
  look = {};
  isPopped = false;
  birth.Clear();
  aniHitBall.Clear();
  aniDestroyJelly.SetActive(false);
  aniDestroyCoinBall.SetActive(false);
}

void BallView::Bounce(float strength) {
  aniHitBall.Start(scene);
  bounceStrength = strength;
}

void BallView::Pop() {
  // Besides starting the fade, this hides the mark and line and shuts the eyes of a piece that has
  // them.
  isPopped = true;
  aniDestroyBall.Start(scene);
}

void BallView::PopAsCoin() {
  Pop();
  aniDestroyCoinBall.SetActive(true);
}

void BallView::PlayJellyEffect() {
  aniDestroyJelly.SetActive(true);
  // Lets a second hit play the burst from its start while the first is still running.
  aniDestroyJelly.Restart();
}

// The children are drawn after this, as it leaves them.
void BallView::Draw(Painter&) {
  // Has to run before PoseGlow, which multiplies the scale set here. As the scale is set anew for
  // every draw, the pulse doesn't build up.
  PoseFigure();
  PoseLayers();
  PoseGlow();
  PoseStroke();
}

void BallView::PoseFigure() {
  const float roll = Parent()->DrawnRotation();
  upright.rotation = -roll;
  // A roll of 90 degrees tilts the face by 22, 180 by 0 and 270 by -22.
  figure.rotation = maxTilt * std::sin(roll * radiansPerDegree);

  const float t = aniHitBall.Progress(scene, bounceSeconds);
  // Two swings that die away to nothing at the end of the cue. At t = 0.125 and strength 1 the
  // squash is 0.2 * 0.77, about 0.15, so the figure is 1.15 wide and 0.85 high.
  const float squash = bounceDepth * bounceStrength * std::sin(2 * turn * t) * (1 - t) * (1 - t);
  const float pop = isPopped ? aniDestroyBall.Progress(scene, popSeconds) : 0;
  // The pop adds up to half the size while the figure fades out.
  const float growth = Eased(Ease::OutBack, birth.Progress(scene, birthSeconds)) + 0.5f * pop;
  figure.scale = Vec2{1 + squash, 1 - squash} * (look.size * growth);
  figure.color.a = 1 - pop;
}

void BallView::PoseLayers() {
  // The glow lies at `order` itself. Ball spaces the places of a stroke by these three layers, so
  // a further layer here needs wider spacing there.
  Show(spriteBall, look.body, true, look.order + 1);
  Show(spriteBallFront, look.front, look.isFrontShown || IsBlinking(), look.order + 2);
  Show(objBombEffect, &ResourceManager::marbleSparkleSprite, look.isSparkling, look.order + 2);
  objBombEffect.rotation =
      static_cast<float>(std::fmod(scene.time.game * sparkleDegreesPerSecond, 360));
  objBombEffect.scale = Uniform(1.05f + 0.15f * Throb(scene, 0.9f));
  Show(objTimeWarnEffect, &ResourceManager::timeWarnSprite, look.isWarning, look.order + 2);
  objTimeWarnEffect.color.a = 0.3f + 0.7f * Throb(scene, 0.5f);
}

void BallView::PoseGlow() {
  Show(spriteGlow, look.glowSprite, look.glow != BallLook::Glow::Off, look.order);
  const bool isPulsing = look.glow == BallLook::Glow::Pulse;
  // A steady glow counts as the peak of the throb and has full alpha.
  const float throb = isPulsing ? Throb(scene, 0.8f) : 1;
  spriteGlow.color.a = 0.35f + 0.65f * throb;
  if (isPulsing) figure.scale = figure.scale * (1 + 0.08f * throb);
}

void BallView::PoseStroke() {
  const bool isMarked = look.isMarkShown && !isPopped;
  Show(spriteMarkBack, &ResourceManager::strokeMarkBackSprite, isMarked,
       look.order + markBackLayer);
  Show(spriteMark, &ResourceManager::strokeMarkSprite, isMarked, DrawOrder::strokeMark);

  const Node* target = look.objLineTarget.Get();
  Show(spriteLine, &ResourceManager::linkLineSprite, target && !isPopped, look.order + lineLayer);
  // Only after Show has hidden the line, since without a target there is nothing to measure.
  if (!target) return;
  // The line is centred halfway and stretched to the full distance: a target 2 to the right gives
  // position 1, angle 0 and a scale of 2. This works because `upright` has cancelled the roll.
  const Vec2 way = target->DrawnPosition() - Parent()->DrawnPosition();
  spriteLine.position = way / 2;
  spriteLine.rotation = AngleOf(way);
  spriteLine.scale = {Length(way), 0.8f};
}

bool BallView::IsBlinking() const {
  if (!look.hasEyes) return false;
  // With a period of 5 and a phase of 2, the eyes shut at game time 3 for 0.14 seconds, then again
  // at 8.
  return isPopped || std::fmod(scene.time.game + blinkPhase, blinkPeriod) < blinkSeconds;
}

}  // namespace dw
