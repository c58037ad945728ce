#pragma once

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// The levels of a survival game, in which points buy a fresh time limit. No stage plays it.
class Survival {
 public:
  explicit Survival(GameMaster& game) : game(game) {}

  void Init();
  void LevelUpSurvive();
  // Adds the points a second from now.
  Sequence PlayAddScore(int score);

 private:
  Sequence PlayLevelUp();

  GameMaster& game;
  int rushLevel = 0;
  int rushScore = 0;  // The price of the next level.
};

}  // namespace dw
