#include "board/hint.h"

#include "board/hint_choice.h"
#include "board/well.h"

namespace dw {
namespace {

using DataMaster::matchSuccessCount;

// Readings of the countdown at which the two searches start.
constexpr int noMoveCheckTime = 5;
constexpr int hintTime = 3;
constexpr int longWaitBonus = 2;
constexpr float lastLookSeconds = 1;

bool IsLiveColorBall(const Ball& ball) { return !ball.IsDead() && ball.IsColorBall(); }

int CountLive(const BallList& balls, BallType type) {
  return static_cast<int>(std::ranges::count_if(
      balls, [type](const Ball* ball) { return !ball->IsDead() && ball->BallType() == type; }));
}

}  // namespace

void Hint::Tick() {
  BoardState& board = well.board;
  if (board.isTutorialMission || board.isBombPlaying || board.isDestroyPlaying) return;
  const int time = board.autoFindTime;
  if (time >= 0) --board.autoFindTime;
  if (time == noMoveCheckTime) well.Start(PlayFindNotAbleConnect());

  const BallList& shown = board.recommandList;
  const bool hasFallenApart = time <= 0 && std::ssize(shown) >= matchSuccessCount &&
                              !well.matches.IsMatchedBalls(*shown.front());
  if (time == hintTime || hasFallenApart) PlayAutoFindMatchBall();
}

void Hint::ResetFindMatchWaitTime(bool isLong) {
  BoardState& board = well.board;
  const int time = board.autoFindTimeMax + (isLong ? longWaitBonus : 0);
  board.autoFindTime = std::max(board.autoFindTime, time);
  well.HideAllGlowBall();
}

void Hint::HoldOff() {
  BoardState& board = well.board;
  if (board.autoFindTime < 0) well.HideAllGlowBall();
  board.autoFindTime = std::max(board.autoFindTime, board.autoFindTimeMax);
}

// The searches below look at one group per frame, and index the list because it changes meanwhile.
Sequence Hint::PlayFindNotAbleConnect() {
  BoardState& board = well.board;
  if (well.TouchPoint()) co_return;
  board.recommandList.clear();
  for (std::size_t i = 0; i < board.ballList.size(); ++i) {
    if (board.ballList[i]->IsDead()) continue;
    if (Search(*board.ballList[i]) >= matchSuccessCount) co_return;
    co_await NextFrame();
  }
  OfferShakeIfStuck();
}

// The search is a row of passes. Each one that shows nothing hands over to the next.
void Hint::PlayAutoFindMatchBall() {
  if (AbortIfTouched() || well.TouchPoint()) return;
  well.board.recommandList.clear();
  well.Start(well.goals.IsClear(GoalType::ClearAllStar) ? FindBestGroup() : FindAllClearGroup());
}

Sequence Hint::FindAllClearGroup() {
  const BallList& balls = well.board.ballList;
  for (const bool isNeededOnly : {true, false}) {
    for (std::size_t i = 0; i < balls.size(); ++i) {
      if (AbortIfTouched()) co_return;
      Ball& ball = *balls[i];
      if (!IsLiveColorBall(ball)) continue;
      const bool isNeeded = well.goals.LeftCount(GoalType::Star, Index(ball.BallType())) > 0;
      if (isNeededOnly && !isNeeded) continue;
      if (ShowIfLinkable(ball)) co_return;
      co_await NextFrame();
    }
  }
  if (IsHopeless()) GiveUp();
  co_await FindBestGroup();
}

bool Hint::ShowBombGoalGroup() {
  // A group of just the length for a wanted bomb is shown at once; failing that, the last group
  // looked at will do if it has `fallback` balls.
  struct Pass {
    BombType size;
    int fallback;
  };
  constexpr std::array passes{Pass{BombType::BombL, DataMaster::bombLChain},
                              Pass{BombType::BombM, matchSuccessCount},
                              Pass{BombType::BombS, DataMaster::bombSChain}};
  for (const Pass& pass : passes) {
    if (well.goals.LeftCount(GoalType::Special, Index(pass.size)) < 1) continue;
    int count = 0;
    for (Ball* ball : well.board.ballList) {
      if (!IsLiveColorBall(*ball)) continue;
      count = Search(*ball);
      if (BombForChain(std::min(count, DataMaster::bombLChain)) == pass.size) break;
    }
    if (count < pass.fallback) continue;
    ShowGroup();
    return true;
  }
  return false;
}

Sequence Hint::FindBestGroup() {
  if (AbortIfTouched()) co_return;
  if (!well.goals.IsClear(GoalType::Special) && ShowBombGoalGroup()) co_return;

  const BoardState& board = well.board;
  HintChoice choice(well);
  for (std::size_t i = 0; i < board.ballList.size(); ++i) {
    if (AbortIfTouched()) co_return;
    Ball& ball = *board.ballList[i];
    if (!IsLiveColorBall(ball) || choice.IsOutranked(ball)) continue;
    Search(ball);
    if (choice.Consider(ball, board.recommandList)) co_await NextFrame();
  }
  Ball* best = choice.MatchKeyBall();
  if (!best || !ShowIfLinkable(*best)) co_await FindAnyGroup();
}

Sequence Hint::FindAnyGroup() {
  const BallList& balls = well.board.ballList;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    if (balls[i]->IsDead()) continue;
    if (ShowIfLinkable(*balls[i])) co_return;
    co_await NextFrame();
  }
  OfferShakeIfStuck();
  if (!IsHopeless()) co_return;
  co_await Seconds(lastLookSeconds);
  if (IsHopeless()) GiveUp();
}

void Hint::OfferShakeIfStuck() {
  const bool isOffered = well.goals.IsClear(GoalType::ClearAllStar) && IsNotAbleToConnect();
  if (isOffered && !IsDrained()) well.screen.SetActiveForceButtonEffect(true);
}

int Hint::Search(Ball& ball) {
  well.matches.FindMatchBalls(ball, false);
  return CountLinkable(well.board.recommandList);
}

bool Hint::ShowIfLinkable(Ball& ball) {
  if (Search(ball) < matchSuccessCount) return false;
  ShowGroup();
  return true;
}

void Hint::ShowGroup() {
  well.HideAllGlowBall();
  for (Ball* ball : well.board.recommandList) ball->ShowGlowEffect(true);
  well.screen.SetActiveForceButtonEffect(false);
}

// Any touch on a piece puts the countdown back.
bool Hint::AbortIfTouched() {
  if (well.board.autoFindTime < hintTime) return false;
  well.screen.SetActiveForceButtonEffect(false);
  return true;
}

bool Hint::IsNotAbleToConnect() const {
  const BoardState& board = well.board;
  return std::ssize(board.recommandList) < matchSuccessCount &&
         CountLive(board.ballList, BallType::Bomb) == 0 &&
         CountLive(board.ballList, BallType::Link) == 0;
}

bool Hint::IsEndAllClearMission() const {
  const BoardState& board = well.board;
  if (std::ssize(board.recommandList) >= matchSuccessCount) return false;
  int colorBallCount = 0;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    const int count = CountLive(board.ballList, static_cast<BallType>(color));
    // A shake could still bring together a chain of a wanted colour, or a bomb of any.
    const bool isWanted = well.goals.LeftCount(GoalType::ClearAllStar, color) > 0;
    if (count >= (isWanted ? matchSuccessCount : DataMaster::bombSChain)) return false;
    colorBallCount += count;
  }
  if (CountLive(board.ballList, BallType::Bomb) > 0) return false;
  return CountLive(board.ballList, BallType::Link) == 0 || colorBallCount < 2;
}

// An all-clear stage gets no new balls even after that goal is met, so its other goals can run out
// of them. Shaking is then no use: webs don't move, and too few balls are loose.
bool Hint::IsDrained() const {
  if (well.board.isEnableRebornBall || !IsNotAbleToConnect()) return false;
  PerColor<int> loose{};
  for (const Ball* ball : well.board.ballList) {
    if (IsLiveColorBall(*ball) && !ball->isCoverWeb) ++loose[Index(ball->BallType())];
  }
  return std::ranges::max(loose) < matchSuccessCount;
}

bool Hint::IsHopeless() const {
  const BoardState& board = well.board;
  if (!board.isPlayable || !board.isGameMode || board.isWaitGameOver) return false;
  return well.goals.IsClear(GoalType::ClearAllStar) ? IsDrained() : IsEndAllClearMission();
}

void Hint::GiveUp() {
  well.items.CancelUseItem();
  well.board.retryCount = -1;
  well.flow.GameSetReady();
}

}  // namespace dw
