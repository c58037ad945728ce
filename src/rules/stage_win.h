#pragma once

#include <vector>

#include "data/data_master.h"
#include "platform/sequence.h"

namespace dw {

class GameMaster;

// The bombs that `spare` turns, or spells of three seconds, become after a win; largest first.
std::vector<BombType> BonusBombs(int spare);

// What follows the last goal of a mission step: the next step, or the bonus for the limit left.
class StageWin {
 public:
  explicit StageWin(GameMaster& game) : game(game) {}

  void StageClear();
  // Ends play as a win or a ranked finish does.
  void StopPlay();
  // Wins the step, or finishes the ranked game, on the spot; for debugging.
  void TestWin();

 private:
  Sequence PlayStageClear();
  Sequence PlayStepClear();
  Sequence PlayBonus();
  Sequence PlayBonusBombs(std::vector<BombType> bombs);

  GameMaster& game;
};

}  // namespace dw
