#pragma once

#include "platform/sequence.h"

namespace dw {

class GameMaster;

// The turn or time limit and what runs down with it: the time bombs, the warning, and the shake,
// which may cost a turn.
class Limits {
 public:
  explicit Limits(GameMaster& game) : game(game) {}

  // Step 0 takes both limits from the record; later steps keep what is left.
  void Init();
  // Sets the limit of the first step, lengthened by the first ready item.
  void ResetGameLimiter();
  void ResetTurn();
  void ResetTimer();
  void SetLeftTurn(int turns);
  void SetLeftTime(int seconds);

  void FinishTurn();
  // One second of a time limit. False once the time is up.
  bool FinishSecond();
  // Keeps touches from the well for a moment.
  void StartTurnDelay();

  void HideWarningEffect();
  bool IsWarning() const { return isWarning; }

  void OnClickedAddForceButton();
  void UseShuffle(bool isShotClick);

 private:
  void SetGameLimitType();
  void CountDownTimeBombs();
  void RunOut();
  void UpdateWarning(bool isLow);
  void ShowWarningEffect();
  void ResetShuffleGauge();
  void SetShuffleGauge(float value);
  bool MayShake() const;
  Sequence PlayTurnDelayCounter();

  GameMaster& game;
  bool isWarning = false;
  float shuffleGaugeValue = 0;
};

}  // namespace dw
