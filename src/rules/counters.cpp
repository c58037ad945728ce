/*
 * Runs the sequences that tick beside play. The board's flags steer them: isGameMode ends a loop,
 * while isPlayable only makes the second counter skip its work. The ids of the time and score
 * counters are kept so that a restart can stop the older run.
 */
#include "rules/counters.h"

#include "hud/count_up.h"
#include "hud/ui_manager.h"
#include "platform/log.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

constexpr int secondsPerBossBlink = 3;  // On average.

}  // namespace

void Counters::StartTimeCounter() {
  // Two runs at once would call FinishSecond twice in each real second.
  game.StopSequence(timeCounter);
  timeCounter = game.Start(TimeCounter());
}

void Counters::StartScoreCounter() {
  game.StopSequence(scoreCounter);
  scoreCounter = game.Start(ScoreCounter());
}

Sequence Counters::TimeCounter() {
  const BoardState& board = game.board;
  do {
    co_await RealSeconds(1);
    // In a do loop, continue goes to the condition, so a paused stage that leaves game mode still
    // ends this sequence.
    if (!board.isPlayable) continue;
    game.well.hint.Tick();
    BlinkEyes();
    if (board.limitType == LimitType::Time && !game.limits.FinishSecond()) co_return;
  } while (board.isGameMode);
}

void Counters::BlinkEyes() {
  BoardState& board = game.board;
  Ball* boss = board.bossBall;
  const bool isPlainBoss =
      boss && boss->BombType() == BombType::End && boss->bossType == BossType::Normal;
  // The random number is drawn only for a plain boss, so the order of this test decides how far
  // board.rand moves on.
  if (isPlainBoss && board.rand.Next(secondsPerBossBlink) == 1) boss->BlinkEye();
  for (Ball* ball : board.ballList) {
    if (ball->timeCount > 0 || ball->BallType() == BallType::Bomb) ball->BlinkEye();
  }
}

Sequence Counters::ScoreCounter() {
  auto& status = UIManager::GetInstance()->status;
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  while (game.board.isGameMode) {
    // A shown 500 against a real 200 drops to 200 at once; only a rise is counted up in steps.
    const int gap = profile.Score() - status.UiScore();
    if (gap > 0) status.DrawScoreWithEffect(CountUpStep(gap));
    if (gap < 0) status.DrawScore(profile.Score());
    co_await Seconds(countUpInterval);
  }
}

Sequence Counters::DebugCounter() {
  const BoardState& board = game.board;
  while (board.isGameMode) {
    Log("BallList: {}", board.ballList.size());
    Log("CheckList: {}", board.checkList.size());
    Log("RecommandList: {}", board.recommandList.size());
    Log("DeadList: {}", board.deadList.size());
    Log("bombList: {}", board.bombList.size());
    co_await Seconds(0.5f);
  }
}

}  // namespace dw
