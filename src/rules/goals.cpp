/*
 * Tracks what is left of each goal in a mission step and starts the win when none is open. Init
 * opens the goals the step asks for and fills their counters and slots; reports from play then
 * change the counters. CheckCompleteAll closes the goals that are met and passes on to
 * CheckCompleteAllGoal, which decides on the win. A counter that reaches 0 closes nothing until
 * that check runs.
 */
#include "rules/goals.h"

#include <algorithm>
#include <functional>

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

// A record may split a goal over several fields that share one counter: a batGoal of 2 with
// colorBat counts of 1 and 3 starts at 6. A goal listed here needs no case of its own in
// IsReached, as the default waits for its counter to reach 0.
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
  // Dead balls can still be in the list and must not hold a goal open.
  const auto isCounted = [&](const Ball* ball) { return !ball->IsDead() && test(*ball); };
  return static_cast<int>(std::ranges::count_if(balls, isCounted));
}

GoalBar& Slots() { return UIManager::GetInstance()->goals; }

}  // namespace

void Goals::Init() {
  // Comes first, because it replaces whole Goal records and would wipe counts set earlier;
  // ResetSpreadingCount also needs to know which goals are open.
  SetGameGoalTypeMode();
  ResetTargetCount();
  ResetBombTargetCount();
  ResetBossCount();
  ResetOverCount();
  ResetColorBoxesTargetCount();
  for (const auto& [goal, count] : countedGoals) ResetCount(goal, count(game.stage()));
  ResetSpreadingCount(GoalType::Frog, Sum(game.stage().frogCounts), &Ball::isCoverFrog);
  ResetSpreadingCount(GoalType::Ice, Sum(game.stage().iceCounts), &Ball::isIceBall);
  RefreshTargetScoreUI();
  ResetTargetCombo();
}

void Goals::SetGameGoalTypeMode() {
  const GoalSet& goalTypes = game.stage().goalTypes;
  for (int i = 0; i < DataMaster::goalTypeCount; ++i) {
    // A goal the step does not ask for starts closed, which IsClear reports as met, and its
    // counters go back to 0.
    goals[i] = {.isOpen = goalTypes.contains(static_cast<GoalType>(i))};
  }
  Slots().SetGameGoalUI(goalTypes);
}

void Goals::ResetCount(GoalType goal, int count) {
  At(goal).left[0] = count;
  Slots().InitCountSlots(goal, count);
  DrawCounts(goal, 1);
}

void Goals::ResetTargetCount() {
  const StageInfo& stage = game.stage();
  At(GoalType::Star).left = stage.starGoals;
  At(GoalType::ClearAllStar).left = stage.clearStarGoals;
  Slots().InitBallCountSlots(stage.starGoals, stage.clearStarGoals);
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    Slots().SetBallCount(static_cast<BallType>(color), stage.starGoals[color]);
  }
  Slots().ChangeAllStarGoalCount(0, false);
}

void Goals::ResetBombTargetCount() {
  // Entries past the bomb sizes keep their 0, which matters because IsReached looks at the whole
  // array.
  std::ranges::copy(game.stage().specialGoals, At(GoalType::Special).left.begin());
  Slots().InitBombCountSlots(game.stage().specialGoals);
  DrawCounts(GoalType::Special, DataMaster::bombTypeCount);
}

// The bosses are counted on the board, not in left, whose zeros would pass the default test in
// IsReached at once; hence the boss has its own case there.
void Goals::ResetBossCount() {
  BoardState& board = game.board;
  board.bossHp = game.stage().bossHp;
  board.leftBoss = game.stage().bossCount;
  Slots().InitBossHpSlots(board.leftBoss, BossIconCode(game.stage()));
  Slots().SetBosssGoalUI(board.leftBoss, board.bossHp);
  game.well.markers.ChangeBossHpUI(board.bossHp);
}

void Goals::ResetOverCount() {
  LinkGauge& gauge = UIManager::GetInstance()->linkGauge;
  const StageInfo& stage = game.stage();
  At(GoalType::Over).left[0] = stage.overGoal;
  Slots().InitOverCountSlots(stage.overGoal, stage.overCount);
  DrawCounts(GoalType::Over, 1);
  gauge.SetActiveOverLinkGauge(stage.overGoal > 0);
  gauge.SetOverLinkGauge(0, stage.overCount);
  // A line of 0 would be reached by any chain, so 0 becomes 99, while 7 stays 7.
  game.board.overCountLine = stage.overCount != 0 ? stage.overCount : unreachableChain;
}

void Goals::ResetColorBoxesTargetCount() {
  At(GoalType::ColorBox).left = game.stage().colorBoxGoals;
  Slots().InitColorBoxCountSlots(game.stage().colorBoxGoals);
  DrawCounts(GoalType::ColorBox, DataMaster::colorCount);
}

// Frogs and ice must go to the last one, so those left over from the step before count too.
void Goals::ResetSpreadingCount(GoalType goal, int newCount, bool Ball::*isOfKind) {
  const int count = newCount + CountLive(game.board.ballList, std::mem_fn(isOfKind));
  const bool hasSlot = !IsClear(goal) && newCount > 0;
  // With two left over and no new ones, the slot is set up with 0, though the goal, if open, still
  // waits for both.
  ResetCount(goal, hasSlot ? count : 0);
  // ResetCount may just have stored 0, so the real count is put back for IsReached.
  At(goal).left[0] = count;
}

void Goals::RefreshTargetScoreUI() { Slots().SetTargetScore(game.stage().scoreGoal); }

void Goals::ResetTargetCombo() {
  game.board.comboGoalCountMax = game.stage().comboGoal;
  Slots().SetTargetComboCount(game.board.comboGoalCountMax);
}

void Goals::DrawCounts(GoalType goal, int slotCount) {
  for (int i = 0; i < slotCount; ++i) {
    Slots().ChangeGoalCount(goal, At(goal).left[i], false, i);
  }
}

// In a step without a ClearAllStar goal, that goal is closed from the start, so colours count at
// once.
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
  // Two left and five reported gives 0, not -3.
  left = std::max(left - value, 0);
  // The slot waits for the picture that flies to it; only a new bomb counts at once.
  Slots().ChangeGoalCount(goal, left, goal != GoalType::Special, index);
}

void Goals::RaiseGoalCount(GoalType goal) {
  Slots().ChangeGoalCount(goal, ++At(goal).left[0], true, 0);
}

void Goals::ChangeScoreGoalCount() {
  // Complete has already switched the plate of a met goal to its cleared look, which a new number
  // must not replace.
  if (IsClear(GoalType::Score)) return;
  const int missing = game.stage().scoreGoal - PlayerInfoManager::GetInstance()->Score();
  Slots().SetTargetScore(missing);
}

void Goals::CheckCompleteAll() {
  for (int i = 0; i < DataMaster::goalTypeCount; ++i) {
    const auto goal = static_cast<GoalType>(i);
    if (!IsClear(goal) && IsReached(goal)) Complete(goal);
  }
  // Asked even if nothing was closed above, since the boss goal is closed by CompleteBossGoal.
  CheckCompleteAllGoal();
}

bool Goals::IsReached(GoalType goal) {
  switch (goal) {
    case GoalType::Boss: return false;  // The last boss reports its own defeat.
    // Compared with the combo as it stands now; closing the goal is what keeps it met after the
    // combo falls.
    case GoalType::Combo: return game.board.comboCount >= game.board.comboGoalCountMax;
    case GoalType::Score:
      return PlayerInfoManager::GetInstance()->Score() >= game.stage().scoreGoal;
    case GoalType::ClearAllStar: return CheckCompleteClearStarGoal();
    default: return std::ranges::all_of(At(goal).left, [](int left) { return left <= 0; });
  }
}

// Marks the slot of each colour that has vanished, and answers whether all have.
bool Goals::CheckCompleteClearStarGoal() {
  bool areAllGone = true;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    // The count serves here only as a sign that the colour must vanish; what is counted is the
    // live balls.
    if (LeftCount(GoalType::ClearAllStar, color) <= 0) continue;
    const auto hasColor = [&](const Ball& ball) { return Index(ball.BallType()) == color; };
    const bool isGone = CountLive(game.board.ballList, hasColor) == 0;
    Slots().ChangeAllClearGoalCount(color, isGone);
    // The loop goes on past a colour that remains, so that each demanded slot is redrawn: with
    // colour 1 gone and three balls of colour 4 live, slot 1 is marked, slot 4 is not, and the
    // answer is false.
    areAllGone = areAllGone && isGone;
  }
  return areAllGone;
}

void Goals::Complete(GoalType goal) {
  At(goal).isOpen = false;
  if (goal == GoalType::Combo) Slots().ChangeComboGoalClear();
  if (goal == GoalType::Score) Slots().SetClearScoreGoalUI();
  if (goal == GoalType::ClearAllStar) game.well.scene.SetActiveAllClearBlock(false);
}

void Goals::CheckCompleteAllGoal() {
  const BoardState& board = game.board;
  // Without the isStageClear test, a later check would start the same win again.
  if (board.isDebugMode || board.isStageClear || board.IsRanked()) return;
  if (game.loss.IsDecided()) return;
  if (std::ranges::none_of(goals, &Goal::isOpen)) game.win.StageClear();
}

}  // namespace dw
