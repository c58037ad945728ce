#pragma once

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// The way from an entered stage, or its next mission step, to a playable well.
class StageStart {
 public:
  explicit StageStart(GameMaster& game) : game(game) {}

  Sequence StartProcess();
  // Unlocks or locks all five.
  void SetItemButtons(bool isOn);
  // Combo stages stay silent, so that the combo's own scale is heard.
  void PlayGameMusic();
  // "Go", after a second of "ready" when the clock is about to run.
  void ShowStartUI();

 private:
  void SetUpStep();
  Sequence AnnounceStage();
  Sequence AwaitAddedBalls();
  Sequence OpenWell();
  Sequence CloseLid();
  void BeginPlay();
  bool IsBegunByLesson() const;

  GameMaster& game;
};

}  // namespace dw
