#pragma once

#include "board/well.h"
#include "platform/manager.h"
#include "rules/counters.h"
#include "rules/goals.h"
#include "rules/limits.h"
#include "rules/ranked_game.h"
#include "rules/stage_loss.h"
#include "rules/stage_result.h"
#include "rules/stage_start.h"
#include "rules/stage_win.h"
#include "rules/survival.h"
#include "rules/well_ports.h"
#include "tutorials/lessons.h"

namespace dw {

enum class AnalyticsType;

// The stage controller: the front door of stage play. It owns the well and one component for each
// part of a stage's course. All their sequences run on this node, so entering, retrying or leaving
// a stage stops every one of them with a single call.
class GameMaster : public Manager<GameMaster> {
 public:
  // `parent` stands at the origin of the world.
  explicit GameMaster(Node& parent);

  // Enters the profile's current stage, from the map or from the stage before it.
  void StartGame();
  void StartNextStage();
  // Enters it again, keeping the count of failures.
  void Retry();
  // Goes on to the next mission step with the pieces, the limit and the score that are left.
  void NextMission();
  void EndStage();
  // The reset at the start of every mission step.
  void Init();

  // Once a win or a ranked finish has begun, nothing but a continue, which first takes it back,
  // makes the stage playable again: a popup closed over it must not set the clock running.
  void SetGamePlayable(bool isOn) { board.isPlayable = isOn && !board.isStageClear; }
  // Makes the stage playable, unless a popup holds it and will do so when it closes.
  void AllowPlay();
  bool IsGameMode() const { return board.isGameMode; }
  bool IsTutorialMission() const { return board.isTutorialMission; }
  // Whether the stage had no stars when it was entered.
  bool IsNewStageClear() const { return isNewStageClear; }
  int MissionStepMax() const { return missionStepMax; }
  // The record of the current mission step.
  const StageInfo& stage() const { return well.stage(); }

  // Pausing stops no sequence: input and the one-second counter heed `isPlayable`.
  void OnClickedPauseButton();
  void OnClickedResumeButton();
  void OnClickedShowTip();
  void OnClickedChangeTip();
  void OnClickedCloseTip();

  // Logs an event with the stage number.
  void SendStageEvent(AnalyticsType type) const;
  // Waits, looking again at every `interval`, until no blast or chain is clearing pieces.
  Sequence WaitForCalm(float interval);

  Goals goals{*this};
  Limits limits{*this};
  Counters counters{*this};
  StageStart start{*this};
  StageWin win{*this};
  StageLoss loss{*this};
  StageResult result{*this};
  RankedGame ranked{*this};
  Survival survival{*this};
  Lessons lessons{*this};

 private:
  FlowLink flowLink{*this};
  ProfileLink profileLink;
  ScreenLink screenLink;

 public:
  Well well;
  BoardState& board = well.board;

 private:
  void Enter();
  void InitInfoUI();
  void ResetMissionStepUI();
  void Pause();
  void Resume();
  bool AreTipsAvailable() const;

  int missionStepMax = 0;
  bool isNewStageClear = false;
};

}  // namespace dw
