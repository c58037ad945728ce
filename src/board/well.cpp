/*
 * Sets up the shared state and components of the well, then drives them once per physics step.
 * Init prepares them for a mission step, FixedUpdate passes the touch on to the stroke, and the
 * queries search the board's pieces for the components.
 */
#include "board/well.h"

#include "platform/scene.h"

namespace dw {
namespace {

// A shake pushes each piece by this force for every unit that it lies below `shakeLevel`.
constexpr Vec2 shakeForce{0.75f, 1.5f};
constexpr float shakeLevel = 3.5f;
constexpr float shakeTwist = -10 * Dynamics::stepSeconds;

}  // namespace

Well::Well(Node& owner, Node& parent, const WellPorts& ports, Random rand)
    : goals(ports.goals),
      flow(ports.flow),
      profile(ports.profile),
      screen(ports.screen),
      lessons(ports.lessons),
      store(parent.scene.store),
      board(rand),
      objectsParent(parent.Add()),
      scene(objectsParent,
            [this](Ball& drop, bool isTouching) {
              // drops and cleanup are declared after scene and ballPool, so neither callback may
              // run before the constructor has finished.
              isTouching ? drops.OnColEnterDropBall(drop) : drops.OnColExitDropBall(drop);
            }),
      ballPool(objectsParent.Add<ObjectPool<Ball>>(
          ballPoolSize, [this](Ball& ball) { cleanup.ReturnBall(ball); })),
      effects(objectsParent),
      owner(owner) {}

void Well::Init(const StageInfo& stepRecord) {
  // Stored first, so that stage() already answers for the new step while the components below
  // reset themselves.
  record = stepRecord;
  stroke.Init();
  if (board.missionStep == 0) {
    cleanup.ClearAllPieces();
    markers.ResetAllUFOHpUI();
    markers.ResetAllJailBallUI();
    markers.ResetBossHpUI();
  } else {
    cleanup.ClearDeadPieces();
  }
  effects.ClearAllDestroyEffect();
  effects.ClearAllBombEffect();
  scene.ShowFrames(static_cast<MapType>(record.mapType));
  scene.SetActiveAllClearBlock(false);

  board.limitType = record.limitType;
  // With a ClearAllStar goal new balls would keep the well from emptying, so RemoveBall then
  // destroys pieces without replacing them.
  board.isEnableRebornBall = !record.goalTypes.contains(GoalType::ClearAllStar);
  board.InitVariable();
  chain.Init();
  bombs.Init();
  items.Init();
  drops.Init();
  spawner.Reset();
  spreading.Reset();
  specials.QueueUFOs();
  specials.QueueTimeBombs();
}

void Well::FixedUpdate() {
  bombs.TrackAreas();
  if (board.isStageClear) {
    // The last goal can be met while the finger is already drawing the next stroke.
    if (board.isTouched) stroke.Abandon();
  } else if (board.IsTakingInput()) {
    stroke.CheckTouchInput();
  }
}

std::optional<Vec2> Well::TouchPoint() const { return owner.scene.finger.Position(); }

// Returns null when no live piece holds the point; at equal distances the piece visited first
// wins.
Ball* Well::BallAt(Vec2 point) const {
  Ball* nearest = nullptr;
  board.ForEachPiece([&](Ball& ball) {
    if (ball.IsDead() || !ball.IsTouchedAt(point)) return;
    if (!nearest || Distance(ball.Pos(), point) < Distance(nearest->Pos(), point)) nearest = &ball;
  });
  return nearest;
}

BallList Well::BallsNear(Vec2 centre, float radius) const {
  BallList found;
  board.ForEachPiece([&](Ball& ball) {
    if (ball.Overlaps(centre, radius)) found.push_back(&ball);
  });
  return found;
}

void Well::RemoveBall(Ball& ball) {
  board.isEnableRebornBall ? spawner.RebornBall(ball) : spawner.DestroyBall(ball);
}

void Well::HideAllGlowBall() {
  board.ForEachPiece([](Ball& ball) { ball.HideGlowEffect(false); });
}

// A piece at y = -0.5 lies 4 below the level and gets the force (3, 6). Above 3.5 the factor turns
// negative and pushes the other way. Fully frozen pieces are skipped, and only those with no
// freeze at all are twisted.
void Well::Shake() {
  for (Ball* ball : board.ballList) {
    if (ball->Rigid().GetFreeze() == Freeze::Everything) continue;
    ball->Rigid().AddForce(shakeForce * (shakeLevel - ball->Pos().y));
    if (ball->Rigid().GetFreeze() == Freeze::Nothing) ball->rotation += shakeTwist;
  }
}

}  // namespace dw
