// How a piece answers the player: touch, marks, glow and small reactions.
#include "board/ball.h"
#include "board/ball_view.h"
#include "board/draw_order.h"

namespace dw {
namespace {

using Glow = BallLook::Glow;

// Long enough for the finger that made a bomb to be lifted.
constexpr float touchBlockSeconds = 0.25f;
constexpr float focusGrowth = 1.1f;
constexpr int layersPerPiece = 3;
constexpr int firstStrokeLayer = 10;

}  // namespace

const Sprite* Ball::SpriteBall() const { return view.look.body; }

bool Ball::IsTouchedAt(Vec2 point) const {
  return isCheckColOn && IsActive() && Distance(position, point) <= touchRadius;
}

void Ball::BlockTouchBall() {
  if (isCheckColOn) Start(PlayBornTouchBlock());
}

Sequence Ball::PlayBornTouchBlock() {
  DisableCheckCol();
  co_await Seconds(touchBlockSeconds);
  EnableCheckCol();
}

void Ball::MarkBall(int index) {
  isMarked = true;
  view.look.order = DrawOrder::focus + firstStrokeLayer + index * layersPerPiece;
  view.look.isMarkShown = true;
  view.look.isFrontShown = false;
}

void Ball::UnMarkBall() {
  isMarked = false;
  view.look.order = depthTemp + (view.look.glow == Glow::Steady ? DrawOrder::lift : 0);
  view.look.isMarkShown = false;
  view.look.lineTarget = {};
  if (hp <= 0) view.look.isFrontShown = false;
}

void Ball::DrawLine(Ball& target) { view.look.lineTarget = target; }

void Ball::SizeUp() {
  PlayHitAnimation();
  view.look.size = DataMaster::ballSize * focusGrowth;
}

void Ball::SizeDefalut() { view.look.size = DataMaster::ballSize; }

void Ball::ShowGlowEffect(bool isFocus) {
  if (view.look.glow == Glow::Steady || type == BallType::Bomb || type == BallType::Drop) return;
  if (!isMarked) SetForceFocusSorting();
  view.look.glow = isFocus ? Glow::Pulse : Glow::Steady;
}

void Ball::HideGlowEffect(bool isForce) {
  view.look.isMarkShown = false;
  if (!IsGlowing() || (type == BallType::Bomb && !isForce)) return;
  if (!isMarked) SetForceDefaultSorting();
  view.look.glow = Glow::Off;
}

bool Ball::IsGlowing() const { return view.look.glow != Glow::Off; }

void Ball::ShowBombArea() { ShowGlowEffect(false); }

void Ball::ShowBombFireMark() { view.look.glow = Glow::Steady; }

void Ball::HideBombFireMark() { view.look.glow = Glow::Off; }

void Ball::SetForceFocusSorting() { view.look.order = DrawOrder::focus; }

void Ball::SetForceDefaultSorting() { view.look.order = depthTemp; }

void Ball::PlayHitAnimation() { view.Bounce(); }

void Ball::ShowJellyEffect() { view.BurstJelly(); }

void Ball::BlinkEye() { view.look.isFrontShown = !view.look.isFrontShown; }

bool Ball::IsClosedEye() const { return view.look.isFrontShown; }

Sequence Ball::PlayBlinkEye() {
  while (true) {
    view.look.isFrontShown = scene.decoration.Next(5) == 0;
    co_await Seconds(2);
  }
}

}  // namespace dw
