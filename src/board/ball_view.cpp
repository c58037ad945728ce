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
  const auto phase = static_cast<float>(std::fmod(scene.time.game, period)) / period;
  return 0.5f - 0.5f * std::cos(turn * phase);
}

void Show(Image& image, const Sprite* sprite, bool isOn, int order) {
  image.SetActive(isOn && sprite);
  if (sprite) image.SetSprite(*sprite);
  image.sortOrder = order;
}

}  // namespace

BallView::BallView(Node& parent)
    : Node(parent),
      upright(Add()),
      figure(upright.Add()),
      glow(figure.Add<Image>()),
      body(figure.Add<Image>()),
      front(figure.Add<Image>()),
      sparkle(figure.Add<Image>()),
      warning(figure.Add<Image>()),
      markBack(figure.Add<Image>()),
      line(upright.Add<Image>()),
      mark(upright.Add<Image>()),
      jelly(upright.Add<Flare>(jellyBurst)),
      coin(upright.Add<Flare>(coinFlip)),
      blinkPeriod(scene.decoration.Range(3, 8)),
      blinkPhase(scene.decoration.Range(0, 8)) {
  jelly.sortOrder = coin.sortOrder = DrawOrder::effect;
  Reset();
}

void BallView::Reset() {
  look = {};
  isPopped = false;
  birth.Clear();
  bounce.Clear();
  jelly.SetActive(false);
  coin.SetActive(false);
}

void BallView::Bounce(float strength) {
  bounce.Start(scene);
  bounceStrength = strength;
}

void BallView::Pop() {
  isPopped = true;
  death.Start(scene);
}

void BallView::PopAsCoin() {
  Pop();
  coin.SetActive(true);
}

void BallView::BurstJelly() {
  jelly.SetActive(true);
  jelly.Restart();
}

// The children are drawn after this, as it leaves them.
void BallView::Draw(Painter&) {
  PoseFigure();
  PoseLayers();
  PoseGlow();
  PoseStroke();
}

void BallView::PoseFigure() {
  const float roll = Parent()->DrawnRotation();
  upright.rotation = -roll;
  figure.rotation = maxTilt * std::sin(roll * radiansPerDegree);

  const float t = bounce.Progress(scene, bounceSeconds);
  const float squash = bounceDepth * bounceStrength * std::sin(2 * turn * t) * (1 - t) * (1 - t);
  const float pop = isPopped ? death.Progress(scene, popSeconds) : 0;
  const float growth = Eased(Ease::OutBack, birth.Progress(scene, birthSeconds)) + 0.5f * pop;
  figure.scale = Vec2{1 + squash, 1 - squash} * (look.size * growth);
  figure.color.a = 1 - pop;
}

void BallView::PoseLayers() {
  Show(body, look.body, true, look.order + 1);
  Show(front, look.front, look.isFrontShown || IsBlinking(), look.order + 2);
  Show(sparkle, &ResourceManager::marbleSparkleSprite, look.isSparkling, look.order + 2);
  sparkle.rotation = static_cast<float>(std::fmod(scene.time.game * sparkleDegreesPerSecond, 360));
  sparkle.scale = Uniform(1.05f + 0.15f * Throb(scene, 0.9f));
  Show(warning, &ResourceManager::timeWarnSprite, look.isWarning, look.order + 2);
  warning.color.a = 0.3f + 0.7f * Throb(scene, 0.5f);
}

void BallView::PoseGlow() {
  Show(glow, look.glowSprite, look.glow != BallLook::Glow::Off, look.order);
  const bool isPulsing = look.glow == BallLook::Glow::Pulse;
  const float throb = isPulsing ? Throb(scene, 0.8f) : 1;
  glow.color.a = 0.35f + 0.65f * throb;
  if (isPulsing) figure.scale = figure.scale * (1 + 0.08f * throb);
}

void BallView::PoseStroke() {
  const bool isMarked = look.isMarkShown && !isPopped;
  Show(markBack, &ResourceManager::strokeMarkBackSprite, isMarked, look.order + markBackLayer);
  Show(mark, &ResourceManager::strokeMarkSprite, isMarked, DrawOrder::strokeMark);

  const Node* target = look.lineTarget.Get();
  Show(line, &ResourceManager::linkLineSprite, target && !isPopped, look.order + lineLayer);
  if (!target) return;
  const Vec2 way = target->DrawnPosition() - Parent()->DrawnPosition();
  line.position = way / 2;
  line.rotation = AngleOf(way);
  line.scale = {Length(way), 0.8f};
}

bool BallView::IsBlinking() const {
  if (!look.hasEyes) return false;
  return isPopped || std::fmod(scene.time.game + blinkPhase, blinkPeriod) < blinkSeconds;
}

}  // namespace dw
