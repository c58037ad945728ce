#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "board/tutorial_step.h"
#include "data/data_master.h"
#include "platform/random.h"

namespace dw {

class Ball;

// Never holds null, nor a piece that has gone back to the pool; it may hold dead ones.
using BallList = std::vector<Ball*>;

inline bool Contains(const BallList& list, const Ball& ball) {
  return std::ranges::find(list, &ball) != list.end();
}

// Answers whether the piece was listed.
inline bool Remove(BallList& list, const Ball& ball) { return std::erase(list, &ball) > 0; }

// The pieces whose IsCounting holds.
int CountLinkable(const BallList& list);

// What the parts of the well and the rules above them share between two physics steps.
struct BoardState {
  explicit BoardState(Random generator) : rand(generator) {}

  // The reset at the start of every mission step.
  void InitVariable();
  // Drops every reference to a piece that is going back to the pool.
  void Forget(const Ball& ball);

  template <class Visit>
  void ForEachPiece(Visit visit) const {
    for (const BallList* list : {&ballList, &reaperList, &seedBallList}) {
      for (Ball* ball : *list) visit(*ball);
    }
    if (bossBall) visit(*bossBall);
  }

  // The boss, unless there is none or it has been beaten.
  Ball* LiveBoss() const;

  void AddTutorialStep() { tutorialStep = Next(tutorialStep); }
  bool IsTakingInput() const {
    return isPlayable && isGameMode && !isWaitGameOver && !isWaitTurnDelay && !isStageClear;
  }
  bool IsRanked() const { return rankGameType != RankGameType::End; }
  RankMeasure RankedBy() const { return MeasureOf(rankGameType); }
  bool IsRankedByLink() const { return RankedBy() == RankMeasure::Link; }

  // Every random choice that affects play is drawn from here.
  Random rand;

  // The stage being played. The rules set these before Well::Init.
  int stageNum = 0;
  int missionStep = 0;
  int failCount = 0;
  RankGameType rankGameType = RankGameType::End;
  bool isDebugMode = false;

  // Its limits and targets. The rules keep these, but for limitType.
  LimitType limitType = LimitType::Turn;
  int leftTurn = 0;
  int leftTime = 0;
  int retryCount = 0;  // Continues taken; -1 once none is to be offered.
  int overCountLine = 0;
  int comboGoalCountMax = 0;
  int bossHp = 0;
  int leftBoss = 0;  // Bosses still to come.

  // The pieces. ballList has them all but reapers, drops and the boss.
  BallList ballList;
  BallList rockList;
  BallList iceList;
  BallList jellyList;
  BallList frogList;
  BallList webList;
  BallList tBombList;
  BallList reaperList;
  BallList seedBallList;  // The drops.
  BallList seedDropList;  // Covered drops that rest on the catcher.
  Ball* bossBall = nullptr;

  // The stroke and what it sets off.
  BallList checkList;      // The stroke, first ball first.
  BallList rockCheckList;  // The blocks that it will hit.
  BallList recommandList;  // The group found last, which starts with the ball searched from.
  BallList deadList;       // A stack: killed by a chain and still to be cleared.
  BallList bombList;       // A stack: picked and still to go off.
  Ball* touchBall = nullptr;
  Ball* lastCheckBall = nullptr;  // The end of the stroke, or the picked bomb.
  bool isTouched = false;
  bool isTargetBoss = false;
  bool isTargetUFO = false;

  bool isPlayable = false;
  bool isGameMode = false;
  bool isStageClear = false;
  bool isWaitGameOver = false;
  bool isWaitTurnDelay = false;
  bool isBombPlaying = false;
  bool isDestroyPlaying = false;
  bool isEnableRebornBall = true;
  bool isComboMode = false;

  bool isTutorialMission = false;
  TutorialStep tutorialStep = TutorialStep::None;

  int autoFindTime = 0;  // Seconds until the hint; below 0 while it shows.
  int autoFindTimeMax = 0;

  int comboCount = 0;
  int comboCountTemp = 0;    // The best combo of the step.
  int comboTimeCounter = 0;  // Ticks of 0.05 s until the combo breaks.
  int comboTimeMax = 0;

  int maxLinkCount = 0;
  int rescueStarCount = 0;  // Colour balls cleared.
  std::array<int, DataMaster::itemTypeCount> itemUseCounts{};
};

}  // namespace dw
