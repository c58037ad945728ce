#pragma once

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// What follows when a limit runs out or a time bomb goes off: a last look at the goals, then the
// offer to continue, the game over and the retry.
class StageLoss {
 public:
  explicit StageLoss(GameMaster& game) : game(game) {}

  // Starts the last look, unless one is under way.
  void CheckGameOver();
  // Freezes the stage and sends it to its result if it is won, else to the game over.
  void GameSetReady();
  // Closes whatever the player had opened over the well.
  void ClosePopups();
  // The loss that comes next is final.
  void BarContinue();

  // Gives the stage five turns or fifteen seconds. The delay lets a video close first.
  void Continue(bool isDelay);

  void OnClickedContinueButton();
  void OnClickedGiveUpButton();
  void OnClickedRetryButton();
  void OnClickedCloseFailUIButton();

 private:
  Sequence PlayWaitCheckGameOver();
  void GameOver();
  Sequence PlayContinueOffer();
  Sequence PlayGameOver();
  Sequence PlayContinue(bool isDelay);
  void ResumePlay();
  Sequence PlayRetryButton();

  GameMaster& game;
  SequenceId continuing = SequenceId::None;
};

}  // namespace dw
