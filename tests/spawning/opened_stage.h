/*
 * Gives a spawning test a stage that is already open: the constructor turns the fields into a
 * lesson text, starts a headless game on it, enters the stage and runs four seconds. The
 * references then lead to the live well and board, and the searches return pieces in the order in
 * which the board visits them.
 */
#pragma once

#include <algorithm>
#include <string>

#include "driver/headless_game.h"
#include "rules/game_master.h"
#include "stages/lessons.h"

namespace dw {

// A game on one stage, written as in assets/stages/lessons.txt, whose opening has run.
struct OpenedStage {
  // The fields follow the number and a limit, as in "500 limit=30 scoreGoal=9999".
  explicit OpenedStage(const std::string& fields, int stageNum = 500, std::uint64_t seed = 1)
      : game({.seed = seed,
              .stages = HeadlessGame::Stages(
                  StageText(ReadLessons(std::to_string(stageNum) + " limit=30 " + fields)))}) {
    game.EnterStage(stageNum);
    game.Run(4);
  }

  // The live pieces, reapers included, that pass the test.
  template <class Test>
  BallList Find(Test test) const {
    BallList found;
    board.ForEachPiece([&](Ball& ball) {
      // Going through std::invoke lets a test be a function or a member such as &Ball::isSnowBall.
      if (!ball.IsDead() && std::invoke(test, ball)) found.push_back(&ball);
    });
    return found;
  }

  template <class Test>
  std::vector<int> NumbersOf(Test test) const {
    std::vector<int> numbers;
    for (const Ball* ball : Find(test)) numbers.push_back(ball->BallNum());
    return numbers;
  }

  int Left(GoalType goal, int index = 0) const { return master.goals.LeftCount(goal, index); }

  HeadlessGame game;
  // Members are initialised in this order, so the instance is fetched after the game has been
  // built.
  GameMaster& master = *GameMaster::GetInstance();
  Well& well = master.well;
  BoardState& board = well.board;
};

inline auto OfType(BallType type) {
  return [type](const Ball& ball) { return ball.BallType() == type; };
}

}  // namespace dw
