/*
 * Turns events on the board into flights of pooled stars. The show methods work out a picture, a
 * start, an end and a slot to pulse, and most of them pass these as a Flight to Launch, which
 * takes a star from the pool. On landing the star calls OnFinishedReleaseEffect for sound and
 * pulse, and after its burst it returns to the pool through the second callback. The slot is
 * chosen at launch, but whether it is open is asked again on landing, since that may change during
 * the flight.
 */
#include "hud/release_effects.h"

#include <algorithm>

#include "data/audio_manager.h"
#include "hud/goal_bar.h"
#include "hud/layout.h"
#include "hud/release_effect.h"
#include "platform/scene.h"
#include "sprites/blocks.h"
#include "sprites/goal_icons.h"
#include "sprites/marbles.h"
#include "widgets/goal_icons.h"

namespace dw {
namespace {

using namespace ResourceManager;
using HudLayout::ChangeUIVector;

constexpr int starCount = 60;
constexpr float shortFlightSeconds = 0.4f;
constexpr float spreadStartScale = 1.75f;

// The ways off the screen, in the play frame.
constexpr float topExitY = 900;
constexpr float bottomExitY = -662.5f;
constexpr float boxExitX = 520;
constexpr float sideExitX = 640;

// The goal that a piece counts toward. A colour ball with hit points stands for its cover.
GoalType GoalOf(const Ball& ball) {
  switch (ball.BallType()) {
    case BallType::Rock:
      if (ball.isBatBox) return GoalType::Bat;
      if (ball.isGhostBox) return GoalType::Ghost;
      if (ball.isIceBall) return GoalType::Ice;
      if (ball.isKeyColorBox) return GoalType::GoldKey;
      return ball.isColorBox ? GoalType::ColorBox : GoalType::Rock;
    case BallType::UFO:
      if (ball.lockCount > 0) return GoalType::Jail;
      return ball.timeCount > 0 ? GoalType::TimeBomb : GoalType::UFO;
    case BallType::Drop: return GoalType::Drop;
    case BallType::Link: return ball.isReaperBall ? GoalType::Reaper : GoalType::End;
    default:
      if (!ball.IsColorBall()) return GoalType::End;
      // With 0 hit points the ball itself is the goal. With 1 hit point and neither cover flag it
      // counts as Jelly.
      if (ball.Hp() <= 0) return GoalType::Star;
      if (ball.isCoverFrog) return GoalType::Frog;
      return ball.isCoverWeb ? GoalType::SpiderWeb : GoalType::Jelly;
  }
}

// These are seen to leave the well even when no goal wants them.
bool AlwaysFlies(GoalType goal) {
  constexpr std::array goals{GoalType::Bat,  GoalType::Ghost, GoalType::GoldKey, GoalType::Drop,
                             GoalType::Jail, GoalType::UFO,   GoalType::TimeBomb};
  return std::ranges::count(goals, goal) > 0;
}

// ReleaseObstacle keeps the address of the result in a Flight, so the sprite must outlive the
// flight. A reference to a temporary would dangle.
const Sprite& PictureOf(const Ball& ball, GoalType goal, Random& random) {
  if (ball.isSnowBall) return iceDiffuseSprite;
  switch (goal) {
    case GoalType::Star: return ballReleaseSprites[Index(ball.BallType())];
    case GoalType::Rock: return rockSprites[1];
    case GoalType::Ice: return iceSprites[5];
    case GoalType::Bat: return batAniSprites[random.Next(batAniSprites.size())];
    case GoalType::ColorBox: return colorBoxSprites[Index(ball.colorBoxType)];
    case GoalType::Reaper: {
      const int look = ball.ReaperTypeIndex();
      // Any look other than 1 or 2 falls back to the first sprite, which keeps the index within
      // the table.
      return reaperIconSprites[look == 1 || look == 2 ? look : 0];
    }
    default: return GoalIcon(goal);
  }
}

Flight::Spread SpreadOf(const Ball& ball) {
  // A boss is judged by its bossType alone, other pieces by their flags. Frog is tested first, so
  // a ball with both a frog cover and isIceBall carries the frog.
  const bool isBoss = ball.BallType() == BallType::Boss;
  if (isBoss ? ball.bossType == BossType::Water : ball.isCoverFrog) return Flight::Spread::Frog;
  if (isBoss ? ball.bossType == BossType::Ice : ball.isIceBall || ball.isSnowBall) {
    return Flight::Spread::Ice;
  }
  return Flight::Spread::None;
}

// Whether what a star carried is on its target when the star gets there.
bool HasSpread(const Flight& flight) {
  // The ball may be gone before the star lands, so the handle is tested before anything is read.
  // Only ReleaseSpread fills targetBall, so other flights end at this test and the last line has
  // just Ice and Frog to tell apart.
  const Ball* target = flight.targetBall.Get();
  if (!target || target->IsDead()) return false;
  return flight.spread == Flight::Spread::Ice ? target->isIceBall : target->Hp() > 0;
}

}  // namespace

// The arrival callback is a static method, since the Flight holds all it needs. The other callback
// captures this and reads starPool only when a star is done, by which time the reference is bound.
ReleaseEffects::ReleaseEffects(Node& parent, GoalBar& goals)
    : Node(parent),
      starPool(
          Add<ObjectPool<ReleaseEffect>>(starCount, &OnFinishedReleaseEffect,
                                         [this](ReleaseEffect& star) { starPool.Push(star); })),
      goals(goals) {}

// The order of the tests matters. A bomb goes first even when it has a target, which ReleaseBomb
// handles itself. A piece that spreads sends only what it carries and no star toward its own goal.
void ReleaseEffects::ShowReleaseEffect(Ball& ball, const Release& release) {
  if (ball.BallType() == BallType::Bomb) {
    ReleaseBomb(ball, release);
  } else if (release.targetBall && release.isDiffuseEffect) {
    ReleaseSpread(ball, *release.targetBall);
  } else if (ball.IsBareColorBall()) {
    ReleaseColorBall(ball, release.isGoToLeft);
  } else {
    ReleaseObstacle(ball, release);
  }
}

void ReleaseEffects::ReleaseColorBall(Ball& ball, bool isGoToLeft) {
  const int color = Index(ball.BallType());
  GoalSlot& slot = ColorSlot(ball.BallType());
  // False when ColorSlot answers with the slot for all colours. The star then leaves by the side,
  // yet still pulses that slot on landing, open or not. A colour's own slot gets no star once it
  // is closed.
  const bool hasOwnSlot = slot.index == color;
  if (hasOwnSlot && !slot.IsOpen()) return;
  Launch({.picture = &ballReleaseSprites[color],
          .from = ChangeUIVector(ball.Pos()),
          .to = hasOwnSlot ? SlotPosition(slot) : SideExit(isGoToLeft),
          .slot = &slot,
          .isSilent = true,
          .needsOpenSlot = hasOwnSlot});
}

void ReleaseEffects::ReleaseObstacle(Ball& ball, const Release& release) {
  const GoalType goal = GoalOf(ball);
  // A colour box without a real colour has no slot of its own, and its type must not be used as an
  // index below.
  if (goal == GoalType::End || (goal == GoalType::ColorBox && !IsColor(ball.colorBoxType))) return;
  GoalSlot& slot = goals.Slot(goal, goal == GoalType::ColorBox ? Index(ball.colorBoxType) : 0);
  if (!slot.IsOpen() && !AlwaysFlies(goal)) return;

  Flight flight{.picture = release.spritePick, .from = ChangeUIVector(ball.Pos())};
  // A picture picked by the release wins over the one derived from the goal.
  if (!flight.picture) flight.picture = &PictureOf(ball, goal, scene.decoration);
  // A snowball keeps a null slot, so its landing neither pulses anything nor plays the score
  // sound.
  if (!ball.isSnowBall) flight.slot = &slot;
  // A Drop heads for its slot even when that is closed. Of the other pieces that fly without an
  // open slot, bats and ghosts leave by a random upper corner and the rest go straight up. As
  // needsOpenSlot stays true, landing causes no pulse while the slot is closed.
  if (slot.IsOpen() || goal == GoalType::Drop) {
    flight.to = SlotPosition(slot);
  } else if (goal == GoalType::Bat || goal == GoalType::Ghost) {
    flight.to = {scene.decoration.Next(2) == 0 ? -boxExitX : boxExitX, topExitY};
  } else {
    flight.to = {flight.from.x, topExitY};
  }
  Launch(flight);
}

void ReleaseEffects::ReleaseBomb(Ball& ball, const Release& release) {
  // End is not a size but marks the item bomb. The lookup in bombSprites below is skipped for it,
  // so its index is never used there.
  const bool isItem = release.bombType == BombType::End;
  const int size = Index(release.bombType);
  const Vec2 from = ChangeUIVector(ball.Pos());
  const Ball* target = release.targetBall;
  Launch({.picture = isItem ? &itemBombSprite : &bombSprites[size],
          .from = from,
          .to = target ? ChangeUIVector(target->Pos()) : Vec2{from.x, bottomExitY},
          .seconds = shortFlightSeconds,
          .slot = &BombSlot(release.bombType),
          .isSilent = true,
          .needsOpenSlot = false});
}

void ReleaseEffects::ReleaseSpread(Ball& ball, Ball& target) {
  const Flight::Spread spread = SpreadOf(ball);
  // A ball that carries nothing launches no star, although the release named a target.
  if (spread == Flight::Spread::None) return;
  Launch({.picture = spread == Flight::Spread::Ice ? &iceDiffuseSprite : &ballFrogIcon,
          .from = ChangeUIVector(ball.Pos()),
          .to = ChangeUIVector(target.Pos()),
          .seconds = shortFlightSeconds,
          .startScale = spreadStartScale,
          .spread = spread,
          .targetBall = target});
}

void ReleaseEffects::ShowReleaseEffect(BallType type, Vec2 ballPos, bool isGoToLeft) {
  const Vec2 from = ChangeUIVector(ballPos);
  GoalSlot& overSlot = goals.Slot(GoalType::Over);
  if (IsColor(type)) {
    GoalSlot& slot = ColorSlot(type);
    // A key flies off the side even when its colour has a slot of its own; the slot only pulses.
    // That pulse needs an open slot unless the slot stands for all colours.
    Launch({.picture = &reaperBallKeySprites[Index(type)],
            .from = from,
            .to = SideExit(isGoToLeft),
            .slot = &slot,
            .isSilent = true,
            .needsOpenSlot = slot.index != allColorsIndex});
  } else if (type == BallType::Over && overSlot.IsOpen()) {
    Launch({.picture = &overIconSprite,
            .from = from,
            .to = SlotPosition(overSlot),
            .slot = &overSlot});
  }
}

void ReleaseEffects::ShowGoalChangeEffect(Ball& ball, BombType bombType) {
  GoalSlot& slot = BombSlot(bombType);
  // Asks whether the slot is shown, not whether it is open. With needsOpenSlot off as well, a
  // closed slot that is still visible gets both the star and the pulse.
  if (!slot.IsActive()) return;
  Launch({.picture = slot.icon.GetSprite(),
          .from = ChangeUIVector(ball.Pos()),
          .to = SlotPosition(slot),
          .slot = &slot,
          .isSilent = true,
          .needsOpenSlot = false});
}

void ReleaseEffects::ShowGetCoinEffect(Vec2 pos) {
  const Vec2 from = ChangeUIVector(pos);
  // Takes a star directly instead of through Launch, because the spinning coin has its own start
  // method. Without a free star no coin is shown.
  if (ReleaseEffect* star = starPool.Pop()) star->ShowGetCoinEffect(from, {from.x, bottomExitY});
}

void ReleaseEffects::ClearAllReleaseEffect() {
  for (const auto& star : starPool.Children()) {
    // Idle stars are in the pool already, so only active ones are pushed; otherwise a star could
    // be handed out twice.
    if (star->IsActive()) starPool.Push(static_cast<ReleaseEffect&>(*star));
  }
}

GoalSlot& ReleaseEffects::ColorSlot(BallType color) const {
  GoalSlot& allColors = goals.Slot(GoalType::Star, allColorsIndex);
  return allColors.IsActive() ? allColors : goals.Slot(GoalType::Star, Index(color));
}

GoalSlot& ReleaseEffects::BombSlot(BombType bombType) const {
  if (bombType == BombType::End) return goals.Slot(GoalType::Boss);
  return goals.Slot(GoalType::Special, Index(bombType));
}

Vec2 ReleaseEffects::SlotPosition(const GoalSlot& slot) const {
  // Flights are placed relative to this node, so its own canvas position is taken off. A slot at
  // (100, 500) with this node at (0, 20) gives (100, 480).
  return slot.icon.CanvasPosition() - CanvasPosition();
}

Vec2 ReleaseEffects::SideExit(bool isGoToLeft) const {
  // The height is drawn anew for each star, so stars released together fan out instead of
  // following one line.
  return {isGoToLeft ? -sideExitX : sideExitX, scene.decoration.Range(360, 480)};
}

void ReleaseEffects::Launch(const Flight& flight) {
  if (ReleaseEffect* star = starPool.Pop()) star->ShowReleaseEffect(flight);
}

void ReleaseEffects::OnFinishedReleaseEffect(const Flight& flight) {
  // Must come before the slot test, because a spread flight has no slot and would return there
  // without its sound.
  if (HasSpread(flight)) AudioManager::GetInstance()->PlayNibbetBarSE();
  if (!flight.slot || (flight.needsOpenSlot && !flight.slot->IsOpen())) return;
  flight.slot->pulse.Restart();
  if (!flight.isSilent) AudioManager::GetInstance()->PlayScoreUpSE();
}

}  // namespace dw
