#pragma once

#include <span>
#include <vector>

#include "data/stage_info.h"
#include "hud/goal_slot.h"
#include "widgets/digits.h"

namespace dw {

class LinkGauge;

// The goals of the current mission step: a centred row of slots, and a plate each for a score goal
// and a combo goal. An `index` is a colour (Star, ColorBox) or a bomb size (Special).
class GoalBar : public Node {
 public:
  // The gauge shows the icon of the long-link slot.
  GoalBar(Node& parent, LinkGauge& linkGauge);

  void Init();

  // The set-up of a step: the kinds of goal, then the slots, then their places.
  void SetGameGoalUI(const GoalSet& goalTypes);
  // Shows the slot when the count is above 0, and hides it otherwise.
  void InitCountSlots(GoalType goal, int count, int index = 0);
  void InitBallCountSlots(const PerColor<int>& goalCounts, const PerColor<int>& clearCounts);
  void InitBombCountSlots(std::span<const int> goalCounts);
  void InitColorBoxCountSlots(std::span<const int> goalCounts);
  // `bossType` is a BossIconCode.
  void InitBossHpSlots(int leftBoss, char bossType);
  void InitOverCountSlots(int count, int overCountLine);
  void SetPosCountSlots();

  // Redraws a counter; with `isDelay`, once the stars now leaving the well have landed.
  void ChangeGoalCount(GoalType goal, int count, bool isDelay, int index = 0);
  void ChangeAllStarGoalCount(int count, bool isDelay);
  void ChangeAllClearGoalCount(int index, bool isClear);
  void SetBallCount(BallType ballType, int value);
  void SetTargetBossCount(int count);
  void SetBosssGoalUI(int leftBoss, int bossHp);
  void SetTargetScore(int score) { targetScoreCount.SetNumber(score); }
  void SetClearScoreGoalUI();
  void SetTargetComboCount(int count);
  void ChangeComboGoalClear() { obComboClearIcon.SetActive(true); }
  // Ticks off, or reopens, every slot but the boss's.
  void SetActiveAllMissionClearMark(bool isOn);

  // The slot must exist: Score, Combo and ClearAllStar have none.
  GoalSlot& Slot(GoalType goal, int index = 0) const;

  Node& row;
  Node& objGoalScore;
  Label& textTargetScore;
  Label& targetScoreCount;
  Image& objScoreClearIcon;
  Node& objGoalCombo;
  Digits& imageGoalComboTexts;
  Image& obComboClearIcon;

 private:
  GoalSlot* FindSlot(GoalType goal, int index) const;
  void DrawCount(GoalSlot& slot, int count, bool isDelay);
  Sequence PlayChangeGoalCount(GoalSlot& slot, int count);

  LinkGauge& linkGauge;
  std::vector<GoalSlot*> slots;  // In the order of the row.
};

}  // namespace dw
