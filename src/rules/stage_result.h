#pragma once

#include <bitset>

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// The result of a finished stage: stars, gold, achievements, the clear popup and its buttons.
class StageResult {
 public:
  explicit StageResult(GameMaster& game) : game(game) {}

  void Init() { isOpenNextStage = false; }
  void GameClear();
  // Logs each kind of item that was used in the stage.
  void SendItemEvents();
  // Puts away every flying picture and effect.
  void ClearEffects();

  void OnClickedNextStageButton();
  void OnClickedCloseClearUIButton();
  void OnClickedStarRewardTutoButton();

 private:
  void ReportProgress();
  void UnlockOnce(int achievement);
  int StarsByLimit() const;
  int AfterContinues(int stars) const;
  void ShowClearPopup(int stars, int preStars);
  void SaveGameData(int stars, int preStars);
  Sequence PlayOpenNextStageInfo();

  GameMaster& game;
  bool isOpenNextStage = false;
  // By achievement number: reported since the game was launched.
  std::bitset<17> isAchievementSent;
};

}  // namespace dw
