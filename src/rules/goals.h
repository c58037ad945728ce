#pragma once

#include <array>

#include "board/ports.h"
#include "data/stage_info.h"

namespace dw {

class GameMaster;

// The goals of the current mission step: what is left of each, and whether it is met. A goal that
// is met stays met, even if its counter rises again.
class Goals : public GoalPort {
 public:
  explicit Goals(GameMaster& game) : game(game) {}

  // Reads the goals of the step's record and sets up their slots.
  void Init();
  // Replaces the count of a goal that has a single counter.
  void ResetCount(GoalType goal, int count);

  bool IsClear(GoalType goal) const override { return !At(goal).isOpen; }
  int LeftCount(GoalType goal, int index = 0) const override { return At(goal).left[index]; }

  void ChangeGoalCount(BallType color, int value) override;
  void ChangeBombGoalCount(BombType size, int value) override;
  void ChangeColorBoxGoalCount(BallType color, int value) override;
  void ChangeGoalCount(GoalType goal, int value) override { Lower(goal, 0, value); }
  void RaiseGoalCount(GoalType goal) override;
  void CompleteBossGoal() override { At(GoalType::Boss).isOpen = false; }
  // The score goal's plate shows the whole goal, or else the points still missing.
  void RefreshTargetScoreUI();
  void ChangeScoreGoalCount();

  void CheckCompleteAll() override;
  // Starts the clear of a normal stage once no goal is open.
  void CheckCompleteAllGoal() override;

 private:
  struct Goal {
    bool isOpen = false;
    // By colour or bomb size; most goals use only the first.
    PerColor<int> left{};
  };

  Goal& At(GoalType goal) { return goals[Index(goal)]; }
  const Goal& At(GoalType goal) const { return goals[Index(goal)]; }

  void SetGameGoalTypeMode();
  void ResetTargetCount();
  void ResetBombTargetCount();
  void ResetBossCount();
  void ResetOverCount();
  void ResetColorBoxesTargetCount();
  void ResetSpreadingCount(GoalType goal, int newCount, bool Ball::*isOfKind);
  void ResetTargetCombo();
  void DrawCounts(GoalType goal, int slotCount);
  void Lower(GoalType goal, int index, int value);
  bool IsReached(GoalType goal);
  bool CheckCompleteClearStarGoal();
  void Complete(GoalType goal);

  GameMaster& game;
  std::array<Goal, DataMaster::goalTypeCount> goals;
};

}  // namespace dw
