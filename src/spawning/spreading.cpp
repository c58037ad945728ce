/*
 * Lets ice, frogs and the boss claim more balls after a chain, and lets a burst snowball freeze
 * balls on request. CheckDiffuceBlock works in a fixed order: ice, boss, the looks of the frogs,
 * then the frogs' own spread. The spreading steps pick a bare colour ball with FindFreeTarget and
 * hand it to Freeze or AddFrog, which enter it in the board's lists, raise the goal and show the
 * effect. The counters carry the rhythm from one chain to the next.
 */
#include "spawning/spreading.h"

#include <algorithm>

#include "board/well.h"

namespace dw {
namespace {

constexpr float snowBallDelay = 0.01f;
constexpr float snowBallNearReach = 0.6f;
constexpr float snowBallFarReach = 1.2f;

// The look of a frog whose countdown has not begun.
constexpr int FreshTurn(int frogType) { return frogType == 2 ? 1 : 2; }

// Counts a chain for one type of frog, which spreads once it has rested for `rest` chains.
bool IsDue(bool isPresent, int& counter, int rest) {
  // The chain that finds the counter at `rest` is the due one and sets it back to 0. With a rest
  // of 2 the counter goes 0, 1, 2, so every third chain is due. While the type is absent it stays
  // at 0.
  const bool isDue = isPresent && counter >= rest;
  counter = isPresent && !isDue ? counter + 1 : 0;
  return isDue;
}

}  // namespace

void Spreading::CheckDiffuceBlock() {
  const BoardState& board = well.board;
  if (board.frogList.empty()) frogCounter1 = frogCounter2 = 0;
  if (!board.isStageClear) {
    DiffuseIce();
    DiffuseBlockFromBoss();
  }
  // The looks take the counters as they stood before this chain is counted, so a type 1 frog is
  // given turns 0, 1, 2 and spreads in the pass that gives it 2.
  AddAllFrogTurn();
  if (!board.isStageClear) DiffuseFrog();
}

void Spreading::DiffuseIce() {
  for (Ball* ice : well.board.iceList) {
    if (Ball* target = FindFreeTarget(*ice, DataMaster::connectDistance)) {
      // Returning at once keeps it to one ball a chain. Freeze has also just appended to the list
      // that this loop walks, which may invalidate its iterators.
      return Freeze(*ice, *target);
    }
  }
}

// The boss glares after one chain and throws after the next.
void Spreading::DiffuseBlockFromBoss() {
  Ball* boss = well.board.bossBall;
  if (!boss || boss->bossType == BossType::Normal) return;
  bossCounter = (bossCounter + 1) % 2;
  boss->ChangeBossFace(bossCounter == 1, boss->bossType);
  if (bossCounter == 1) return;

  Ball* target = FindFreeTarget(*boss, DataMaster::connectDistanceCol);
  // With no room the throw is lost: the counter is already back at 0, so the boss glares again
  // before the next try.
  if (!target) return;
  if (boss->bossType == BossType::Ice) {
    Freeze(*boss, *target);
  } else {
    AddFrog(*boss, *target, 1, frogCounter1 == 0 ? FreshTurn(1) : frogCounter1 - 1);
  }
}

void Spreading::AddAllFrogTurn() {
  for (Ball* frog : well.board.frogList) {
    if (!frog->IsDead()) frog->SetFrogTurn(frog->frogType == 2 ? frogCounter2 : frogCounter1);
  }
}

void Spreading::DiffuseFrog() {
  const BoardState& board = well.board;
  const auto isPresent = [&](int type) {
    return std::ranges::any_of(board.frogList, [=](Ball* frog) { return frog->frogType == type; });
  };
  // Both calls must run once for each chain, since IsDue also advances the counter. Type 3 has no
  // counter and is due whenever it is present.
  const bool isDue[] = {IsDue(isPresent(1), frogCounter1, 2), IsDue(isPresent(2), frogCounter2, 1),
                        isPresent(3)};

  // The three types share one walk, so a type that finds no room also holds back those after it.
  auto walk = board.ballList.begin();
  for (int type = 1; type <= 3; ++type) {
    for (; isDue[type - 1] && walk != board.ballList.end(); ++walk) {
      Ball& frog = **walk;
      if (!frog.isCoverFrog || frog.frogType != type) continue;
      if (Ball* target = FindFreeTarget(frog, DataMaster::connectDistance)) {
        AddFrog(frog, *target, type, FreshTurn(type));
        break;
      }
    }
  }
}

void Spreading::ChangeRandomStarToIce(Ball& pivotBall, int count) {
  if (!well.board.isStageClear) well.Start(PlayChangeRandomStarToIce(pivotBall, count));
}

Sequence Spreading::PlayChangeRandomStarToIce(Handle<Ball> pivotBall, int count) {
  co_await Seconds(snowBallDelay);
  if (!pivotBall) co_return;
  // The lists are copies and overlap: a ball near the pivot turns up again in the wider ones, so
  // the tests below are made afresh each time.
  const BallList rings[] = {well.BallsNear(pivotBall->Pos(), snowBallNearReach),
                            well.BallsNear(pivotBall->Pos(), snowBallFarReach),
                            well.board.ballList};
  for (const BallList& ring : rings) {
    for (Ball* ball : ring) {
      if (ball->IsDead() || !ball->IsColorBall() || ball->Hp() != 0) continue;
      Freeze(*pivotBall, *ball);
      if (--count <= 0) co_return;
    }
  }
}

Ball* Spreading::FindFreeTarget(const Ball& source, float radius) const {
  for (Ball* ball : well.BallsNear(source.Pos(), radius)) {
    if (!ball->IsDead() && !ball->IsMarked() && ball->IsBareColorBall()) return ball;
  }
  return nullptr;
}

void Spreading::Freeze(Ball& source, Ball& target) {
  target.ChangeIceBlock(0);
  // Ice belongs to both lists; iceList is the one that DiffuseIce spreads from.
  well.board.rockList.push_back(&target);
  well.board.iceList.push_back(&target);
  well.goals.RaiseGoalCount(GoalType::Ice);
  well.screen.ShowReleaseEffect(source, {.targetBall = &target, .isDiffuseEffect = true});
}

void Spreading::AddFrog(Ball& source, Ball& target, int frogType, int turn) {
  target.AddFrog(frogType, true);
  target.SetFrogTurn(turn);
  well.board.frogList.push_back(&target);
  well.goals.RaiseGoalCount(GoalType::Frog);
  well.screen.ShowReleaseEffect(source, {.targetBall = &target, .isDiffuseEffect = true});
}

}  // namespace dw
