#include "rules/goals.h"

#include <algorithm>

#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "widgets/goal_icons.h"

namespace dw {
namespace {

// A goal with a single counter, and where that starts.
struct CountedGoal {
  GoalType goal;
  int (*count)(const StageInfo&);
};

constexpr CountedGoal countedGoals[] = {
    {GoalType::UFO, [](const StageInfo& s) { return Sum(s.ufoGoals) + Sum(s.ufoCover); }},
    {GoalType::GoldKey, [](const StageInfo& s) { return s.goldKeyGoal; }},
    {GoalType::Rock, [](const StageInfo& s) { return s.rockGoal; }},
    {GoalType::Bat, [](const StageInfo& s) { return s.batGoal + Sum(s.colorBat); }},
    {GoalType::Ghost, [](const StageInfo& s) { return s.ghostGoal + Sum(s.colorGhost); }},
    {GoalType::Jelly, [](const StageInfo& s) { return s.jellyGoal; }},
    {GoalType::SpiderWeb, [](const StageInfo& s) { return s.webGoal; }},
    {GoalType::Jail, [](const StageInfo& s) { return Sum(s.jailCounts) + Sum(s.jailCover); }},
    {GoalType::Reaper, [](const StageInfo& s) { return s.reaperGoal; }},
    {GoalType::TimeBomb, [](const StageInfo& s) { return s.timeBombGoal; }},
    {GoalType::Drop, [](const StageInfo& s) { return s.dropGoal + s.dropCoverGoal; }},
};

// Stands in for a missing chain length, so that no chain reaches it.
constexpr int unreachableChain = 99;

template <class Test>
int CountLive(const BallList& balls, Test test) {
  const auto isCounted = [&](const Ball* ball) { return !ball->IsDead() && test(*ball); };
  return static_cast<int>(std::ranges::count_if(balls, isCounted));
}

}  // namespace

void Goals::Init() {
  UIManager& ui = *UIManager::GetInstance();
  const StageInfo& stage = game.stage();
  for (int i = 0; i < DataMaster::goalTypeCount; ++i) {
    goals[i] = {.isOpen = stage.goalTypes.contains(static_cast<GoalType>(i))};
  }
  ui.goals.SetGameGoalUI(stage.goalTypes);

  InitColorGoals();
  InitBossGoal();
  InitOverGoal();
  InitSpreadingGoals();
  for (const auto& [goal, count] : countedGoals) ResetCount(goal, count(stage));

  ui.goals.SetTargetScore(stage.scoreGoal);
  game.board.comboGoalCountMax = stage.comboGoal;
  ui.goals.SetTargetComboCount(stage.comboGoal);
}

void Goals::ResetCount(GoalType goal, int count) {
  At(goal).left[0] = count;
  UIManager::GetInstance()->goals.InitCountSlots(goal, count);
  DrawCounts(goal, 1);
}

void Goals::InitColorGoals() {
  auto& slots = UIManager::GetInstance()->goals;
  const StageInfo& stage = game.stage();
  At(GoalType::Star).left = stage.starGoals;
  At(GoalType::ClearAllStar).left = stage.clearStarGoals;
  slots.InitBallCountSlots(stage.starGoals, stage.clearStarGoals);
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    slots.SetBallCount(static_cast<BallType>(color), stage.starGoals[color]);
  }
  slots.ChangeAllStarGoalCount(0, false);

  std::ranges::copy(stage.specialGoals, At(GoalType::Special).left.begin());
  slots.InitBombCountSlots(stage.specialGoals);
  DrawCounts(GoalType::Special, DataMaster::bombTypeCount);

  At(GoalType::ColorBox).left = stage.colorBoxGoals;
  slots.InitColorBoxCountSlots(stage.colorBoxGoals);
  DrawCounts(GoalType::ColorBox, DataMaster::colorCount);
}

void Goals::InitBossGoal() {
  auto& slots = UIManager::GetInstance()->goals;
  BoardState& board = game.board;
  board.bossHp = game.stage().bossHp;
  board.leftBoss = game.stage().bossCount;
  slots.InitBossHpSlots(board.leftBoss, BossIconCode(game.stage()));
  slots.SetBosssGoalUI(board.leftBoss, board.bossHp);
  game.well.markers.ChangeBossHpUI(board.bossHp);
}

void Goals::InitOverGoal() {
  UIManager& ui = *UIManager::GetInstance();
  const StageInfo& stage = game.stage();
  At(GoalType::Over).left[0] = stage.overGoal;
  ui.goals.InitOverCountSlots(stage.overGoal, stage.overCount);
  DrawCounts(GoalType::Over, 1);
  ui.linkGauge.SetActiveOverLinkGauge(stage.overGoal > 0);
  ui.linkGauge.SetOverLinkGauge(0, stage.overCount);
  game.board.overCountLine = stage.overCount != 0 ? stage.overCount : unreachableChain;
}

// Frogs and ice must go to the last one, so those left over from the step before count too.
void Goals::InitSpreadingGoals() {
  const BallList& balls = game.board.ballList;
  const int frogsLeft = CountLive(balls, [](const Ball& ball) { return ball.isCoverFrog; });
  const int iceLeft = CountLive(balls, [](const Ball& ball) { return ball.isIceBall; });
  const int frogs = game.stage().GetFrogGoalCount();
  const int ice = game.stage().GetIceGoalCount();
  ResetCount(GoalType::Frog, frogs > 0 ? frogs + frogsLeft : 0);
  ResetCount(GoalType::Ice, ice > 0 ? ice + iceLeft : 0);
}

void Goals::DrawCounts(GoalType goal, int slotCount) {
  for (int i = 0; i < slotCount; ++i) {
    UIManager::GetInstance()->goals.ChangeGoalCount(goal, At(goal).left[i], false, i);
  }
}

void Goals::ChangeGoalCount(BallType color, int value) {
  // Colours count only once those that must vanish have vanished.
  if (IsColor(color) && IsClear(GoalType::ClearAllStar)) Lower(GoalType::Star, Index(color), value);
}

void Goals::ChangeBombGoalCount(BombType size, int value) {
  if (size < BombType::End) Lower(GoalType::Special, Index(size), value);
}

void Goals::ChangeColorBoxGoalCount(BallType color, int value) {
  if (IsColor(color)) Lower(GoalType::ColorBox, Index(color), value);
}

void Goals::Lower(GoalType goal, int index, int value) {
  if (IsClear(goal)) return;
  int& left = At(goal).left[index];
  left = std::max(left - value, 0);
  // The slot waits for the picture that flies to it; only a new bomb counts at once.
  UIManager::GetInstance()->goals.ChangeGoalCount(goal, left, goal != GoalType::Special, index);
}

void Goals::RaiseGoalCount(GoalType goal) {
  UIManager::GetInstance()->goals.ChangeGoalCount(goal, ++At(goal).left[0], true, 0);
}

void Goals::ChangeScoreGoalCount() {
  if (IsClear(GoalType::Score)) return;
  const int missing = game.stage().scoreGoal - PlayerInfoManager::GetInstance()->Score();
  UIManager::GetInstance()->goals.SetTargetScore(missing);
}

void Goals::CheckCompleteAll() {
  for (int i = 0; i < DataMaster::goalTypeCount; ++i) {
    const auto goal = static_cast<GoalType>(i);
    if (!IsClear(goal) && IsReached(goal)) Complete(goal);
  }
  CheckCompleteAllGoal();
}

bool Goals::IsReached(GoalType goal) {
  switch (goal) {
    case GoalType::Boss: return false;  // The last boss reports its own defeat.
    case GoalType::Combo: return game.board.comboCount >= game.board.comboGoalCountMax;
    case GoalType::Score:
      return PlayerInfoManager::GetInstance()->Score() >= game.stage().scoreGoal;
    case GoalType::ClearAllStar: return CheckClearedColors();
    default: return std::ranges::all_of(At(goal).left, [](int left) { return left <= 0; });
  }
}

// Marks the slot of each colour that has vanished, and answers whether all have.
bool Goals::CheckClearedColors() {
  bool areAllGone = true;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    if (LeftCount(GoalType::ClearAllStar, color) <= 0) continue;
    const auto hasColor = [&](const Ball& ball) { return Index(ball.BallType()) == color; };
    const bool isGone = CountLive(game.board.ballList, hasColor) == 0;
    UIManager::GetInstance()->goals.ChangeAllClearGoalCount(color, isGone);
    areAllGone = areAllGone && isGone;
  }
  return areAllGone;
}

void Goals::Complete(GoalType goal) {
  At(goal).isOpen = false;
  auto& slots = UIManager::GetInstance()->goals;
  if (goal == GoalType::Combo) slots.ChangeComboGoalClear();
  if (goal == GoalType::Score) slots.SetClearScoreGoalUI();
  if (goal == GoalType::ClearAllStar) game.well.scene.SetActiveAllClearBlock(false);
}

void Goals::CheckCompleteAllGoal() {
  const BoardState& board = game.board;
  if (board.isDebugMode || board.isStageClear || board.IsRanked()) return;
  if (std::ranges::none_of(goals, &Goal::isOpen)) game.win.StageClear();
}

}  // namespace dw
