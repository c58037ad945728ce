/*
 * Resets the shared board state for a mission step and drops references to pieces that leave play.
 * Both jobs run over tables of member pointers: InitVariable clears just the work lists, while
 * Forget goes through both tables and the single pointers.
 */
#include "board/board_state.h"

#include "board/ball.h"

namespace dw {
namespace {

// A new BallList in BoardState must join one of these two tables, or Forget would leave it
// pointing at a piece that went back to the pool.
constexpr std::array pieceLists{
    &BoardState::ballList,  &BoardState::rockList,   &BoardState::iceList,
    &BoardState::jellyList, &BoardState::frogList,   &BoardState::webList,
    &BoardState::tBombList, &BoardState::reaperList, &BoardState::seedBallList};

// These are emptied at every mission step, while the pieces may stay.
constexpr std::array workLists{&BoardState::seedDropList,  &BoardState::checkList,
                               &BoardState::rockCheckList, &BoardState::recommandList,
                               &BoardState::deadList,      &BoardState::bombList};

// Later stages leave less time between two chains; repeated failure gives some of it back.
int ComboWindow(int stageNum, int failCount) {
  constexpr int lastLenientStage = 1000;
  // The first two failures give nothing, the third 10 ticks, and the bonus stops at 30 from the
  // fifth on. Stage 1000 after 4 failures gets 60 + 20 = 80 ticks, or 4 s.
  const int bonus = 10 * std::clamp(failCount - 2, 0, 3);
  return (stageNum <= lastLenientStage ? 60 : 40) + bonus;
}

int HintDelay(int stageNum) {
  constexpr int lastBeginnerStage = 10;
  return DataMaster::findMatchWaitTime - (stageNum <= lastBeginnerStage ? 1 : 0);
}

}  // namespace

int CountLinkable(const BallList& list) {
  return static_cast<int>(std::ranges::count_if(list, &Ball::IsCounting));
}

void BoardState::InitVariable() {
  for (auto list : workLists) (this->*list).clear();
  touchBall = lastCheckBall = bossBall = nullptr;
  isTouched = isTargetBoss = isTargetUFO = false;
  isPlayable = isGameMode = isStageClear = isWaitGameOver = isWaitTurnDelay = false;
  isBombPlaying = isDestroyPlaying = false;
  // This and the two windows below are worked out from limitType, stageNum and failCount, which
  // must be set before the call.
  isComboMode = limitType == LimitType::Time;
  comboCount = comboCountTemp = comboTimeCounter = 0;
  comboTimeMax = ComboWindow(stageNum, failCount);
  autoFindTime = autoFindTimeMax = HintDelay(stageNum);
  rescueStarCount = 0;
  // What follows is counted over the whole mission, so later steps keep it.
  if (missionStep > 0) return;
  retryCount = maxLinkCount = 0;
  itemUseCounts = {};
}

Ball* BoardState::LiveBoss() const { return bossBall && !bossBall->IsDead() ? bossBall : nullptr; }

void BoardState::Forget(const Ball& ball) {
  for (auto list : pieceLists) Remove(this->*list, ball);
  for (auto list : workLists) Remove(this->*list, ball);
  for (Ball** held : {&touchBall, &lastCheckBall, &bossBall}) {
    if (*held == &ball) *held = nullptr;
  }
}

}  // namespace dw
