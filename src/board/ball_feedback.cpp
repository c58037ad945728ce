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
// A view draws its glow, body and front at order, order + 1 and order + 2. Three layers a place
// keep neighbours in a stroke from interleaving: place 1 takes 13 to 15 above the focus base,
// place 2 takes 16 to 18.
constexpr int layersPerPiece = 3;
constexpr int firstStrokeLayer = 10;
constexpr int blinkOdds = 5;
constexpr float blinkInterval = 2;

}  // namespace

const Sprite* Ball::SpriteBall() const { return view.look.body; }

bool Ball::IsTouchedAt(Vec2 point) const {
  return isCheckColOn && IsActive() && Distance(position, point) <= touchRadius;
}

void Ball::BlockTouchBall() {
  // With the collider already off nothing starts, so the end of the wait can't switch on a
  // collider that was turned off before the call.
  if (isCheckColOn) Start(PlayBornTouchBlock());
}

Sequence Ball::PlayBornTouchBlock() {
  DisableCheckCol();
  co_await Seconds(touchBlockSeconds);
  EnableCheckCol();
}

void Ball::MarkBall(int index) {
  isMarked = true;
  SetSortingOrderFocus(firstStrokeLayer + index * layersPerPiece);
  view.look.isMarkShown = true;
  view.look.isFrontShown = false;
}

void Ball::UnMarkBall() {
  isMarked = false;
  // A steady glow keeps the piece lifted above its resting place; a pulsing one drops back to it.
  view.look.glow == Glow::Steady ? SetSortingOrderFront() : SetSortingOrderDefault();
  view.look.isMarkShown = false;
  DeleteLine();
  // A piece with hit points left keeps its front as it is, since that may be its shield.
  if (hp <= 0) view.look.isFrontShown = false;
}

void Ball::DrawLine(Ball& target) { view.look.objLineTarget = target; }

void Ball::DeleteLine() { view.look.objLineTarget = {}; }

void Ball::SizeUp() {
  PlayHitAnimation();
  // Set from the base size, not multiplied, so repeated calls don't keep growing the piece.
  view.look.size = DataMaster::ballSize * focusGrowth;
}

void Ball::SizeDefalut() { view.look.size = DataMaster::ballSize; }

void Ball::ShowGlowEffect(bool isFocus) {
  // A steady glow is never turned back into a pulse, though a pulse can become steady.
  if (view.look.glow == Glow::Steady || type == BallType::Bomb || type == BallType::Drop) return;
  // A marked piece keeps the draw order that its place in the stroke gave it.
  if (!isMarked) SetSortingOrderFocus(0);
  view.look.glow = isFocus ? Glow::Pulse : Glow::Steady;
}

void Ball::HideGlowEffect(bool isForce) {
  // The mark goes even when the glow stays, as on a bomb without force.
  view.look.isMarkShown = false;
  if (!IsGlowing() || (type == BallType::Bomb && !isForce)) return;
  if (!isMarked) SetSortingOrderDefault();
  view.look.glow = Glow::Off;
}

bool Ball::IsGlowing() const { return view.look.glow != Glow::Off; }

void Ball::ShowBombFireMark() { view.look.glow = Glow::Steady; }

void Ball::HideBombFireMark() { view.look.glow = Glow::Off; }

void Ball::SetSortingOrder(int ballIndex) {
  // The new resting place takes effect at once and ends any lift or focus.
  depthTemp = DrawOrder::ball + ballIndex;
  SetSortingOrderDefault();
}

void Ball::SetSortingOrderDefault() { view.look.order = depthTemp; }

void Ball::SetSortingOrderFront() { view.look.order = depthTemp + DrawOrder::lift; }

void Ball::SetSortingOrderFocus(int focusIndex) { view.look.order = DrawOrder::focus + focusIndex; }

void Ball::PlayHitAnimation() { view.Bounce(); }

void Ball::ShowJellyEffect() { view.PlayJellyEffect(); }

void Ball::BlinkEye() { view.look.isFrontShown = !view.look.isFrontShown; }

// Tells only what Ball has set; the blinks that the view adds by itself don't show here.
bool Ball::IsClosedEye() const { return view.look.isFrontShown; }

Sequence Ball::PlayBlinkEye() {
  while (true) {
    view.look.isFrontShown = scene.decoration.Next(blinkOdds) == 0;
    co_await Seconds(blinkInterval);
  }
}

}  // namespace dw
