#pragma once

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// What follows when a limit runs out or a time bomb goes off: a last look at the goals, then the
// offer to continue, the game over and the retry.
class StageLoss {
 public:
  explicit StageLoss(GameMaster& game) : game(game) {}

  void Init() { isDecided = false; }
  // Starts the last look, unless one is under way.
  void CheckGameOver();
  // Freezes the stage and sends it to its result if it is won, else to the game over.
  void GameSetReady();
  // Closes whatever the player had opened over the well.
  void ClosePopups();
  // The loss that comes next is final.
  void BarContinue();
  // A saucer's last hit or a falling drop can meet the last goal even after the last look. While
  // the continue is on offer that still wins, and takes the offer back.
  void WithdrawOffer();
  // Such a goal wins nothing once the game is over, nor until a continue has resumed play.
  bool IsDecided() const { return isDecided; }

  // Gives the stage five turns or fifteen seconds. The delay lets a video close first.
  void Continue(bool isDelay);

  void OnClickedContinueButton();
  void OnClickedGiveUpButton();
  void OnClickedRetryButton();
  void OnClickedCloseFailUIButton();

 private:
  Sequence PlayWaitCheckGameOver();
  Sequence PlayGameSetReady();
  void GameOver();
  Sequence PlayContinueOffer();
  Sequence PlayGameOver();
  Sequence PlayContinue(bool isDelay);
  void ResumePlay();
  Sequence PlayRetryButton();

  GameMaster& game;
  bool isDecided = false;
  SequenceId continuing = SequenceId::None;
};

}  // namespace dw
