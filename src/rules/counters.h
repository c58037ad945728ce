#pragma once

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// The sequences that run beside play. Each ends by itself when the stage leaves game mode, and
// starting one replaces the one that may still be running.
class Counters {
 public:
  explicit Counters(GameMaster& game) : game(game) {}

  // Once a real second: the time limit, the idle hint and the blinking of pieces.
  void StartTimeCounter();
  // Lets the shown score catch up with the real one.
  void StartScoreCounter();
  // Logs the sizes of the well's lists twice a second; for debugging.
  Sequence DebugCounter();

 private:
  Sequence TimeCounter();
  Sequence ScoreCounter();
  void BlinkEyes();

  GameMaster& game;
  SequenceId timeCounter = SequenceId::None;
  SequenceId scoreCounter = SequenceId::None;
};

}  // namespace dw
