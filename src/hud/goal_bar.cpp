/*
 * Shows the goals of a mission step from a fixed set of slots that is built once and then switched
 * on and off. A slot is seen when two switches agree: `SetGameGoalUI` turns on its `look` by the
 * kind of goal, and the `Init...Slots` methods turn on the slot itself by its count.
 * `SetPosCountSlots` reads both, so it has to come last in the set-up. During play the counters
 * and ticks are changed in place, at once or through a delayed sequence.
 */
#include "hud/goal_bar.h"

#include <algorithm>

#include "hud/layout.h"
#include "hud/link_gauge.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "widgets/goal_icons.h"
#include "widgets/panels.h"

namespace dw {
namespace {

// A kind of goal and how many slots it gets, indexed from 0 to `size` - 1. `Star` has one for each
// colour and a last one at `allColorsIndex` for all colours together.
struct SlotGroup {
  GoalType goal;
  int size = 1;
};

// In the order of the row.
constexpr auto slotGroups = std::to_array<SlotGroup>({
    {GoalType::Star, allColorsIndex + 1},
    {GoalType::Special, DataMaster::bombTypeCount},
    {GoalType::Boss},
    {GoalType::Rock},
    {GoalType::Bat},
    {GoalType::Ghost},
    {GoalType::Jelly},
    {GoalType::Frog},
    {GoalType::Ice},
    {GoalType::SpiderWeb},
    {GoalType::Jail},
    {GoalType::Reaper},
    {GoalType::TimeBomb},
    {GoalType::UFO},
    {GoalType::Over},
    {GoalType::GoldKey},
    {GoalType::Drop},
    {GoalType::ColorBox, DataMaster::colorCount},
});

constexpr float xMargin = 75;  // From one slot to the next.
constexpr float plateWidth = 180;
constexpr float rowWidth = HudLayout::goalCardSize.x - 16;
constexpr Vec2 plateTitle{0, 30};
constexpr Vec2 plateValue{0, -18};
// A little longer than a star's flight to its slot.
constexpr float goalCountDelay = 0.95f;

}  // namespace

GoalBar::GoalBar(Node& parent, LinkGauge& linkGauge)
    : Node(parent),
      row(Add()),
      objGoalScore(row.Add()),
      textTargetScore(AddLabel(objGoalScore, plateTitle, {plateWidth, 52},
                               Styles::Wrapped(Styles::Plain(24, Palette::violet)))),
      targetScoreCount(AddLabel(objGoalScore, plateValue, {plateWidth, 60}, Styles::Outlined(46))),
      objScoreClearIcon(AddIcon(objGoalScore, plateValue, ResourceManager::checkIcon, 64)),
      objGoalCombo(row.Add()),
      imageGoalComboTexts(objGoalCombo.AddAt<Digits>(plateValue)),
      obComboClearIcon(AddIcon(objGoalCombo, {64, -24}, ResourceManager::checkIcon, 52)),
      linkGauge(linkGauge) {
  AddIcon(objGoalCombo, plateTitle, ResourceManager::comboWordSprite, 124);
  imageGoalComboTexts.scale = Uniform(0.8f);
  // The order of creation is the order on screen, as `SetPosCountSlots` walks this list from left
  // to right.
  for (const auto& [goal, size] : slotGroups) {
    for (int index = 0; index < size; ++index) slots.push_back(&row.Add<GoalSlot>(goal, index));
  }
  objGoalScore.SetActive(false);
  objGoalCombo.SetActive(false);
}

void GoalBar::Init() {
  textTargetScore.SetText(PlayerInfoManager::GetInstance()->Text(TextCode::TargetScore));
  objScoreClearIcon.SetActive(false);
  obComboClearIcon.SetActive(false);
  for (GoalSlot* slot : slots) slot->clearIcon.SetActive(false);
}

// Gives null for a kind without slots, which lets `ChangeGoalCount` pass over such goals; `Slot`
// is for callers that know the slot is there.
GoalSlot* GoalBar::FindSlot(GoalType goal, int index) const {
  const auto found = std::ranges::find_if(
      slots, [=](const GoalSlot* slot) { return slot->goal == goal && slot->index == index; });
  return found == slots.end() ? nullptr : *found;
}

GoalSlot& GoalBar::Slot(GoalType goal, int index) const { return *FindSlot(goal, index); }

void GoalBar::SetGameGoalUI(const GoalSet& goalTypes) {
  // `ClearAllStar` has no slots of its own and is shown on those of `Star`.
  const bool clearsColors = goalTypes.contains(GoalType::ClearAllStar);
  for (GoalSlot* slot : slots) {
    slot->look.SetActive(goalTypes.contains(slot->goal) ||
                         (slot->goal == GoalType::Star && clearsColors));
  }
  objGoalScore.SetActive(goalTypes.contains(GoalType::Score));
  objGoalCombo.SetActive(goalTypes.contains(GoalType::Combo));
}

void GoalBar::InitCountSlots(GoalType goal, int count, int index) {
  GoalSlot& slot = Slot(goal, index);
  slot.SetActive(count > 0);
  slot.clearIcon.SetActive(false);
}

// A colour can have a number to collect, a demand to clear it fully, or both. With a goal of 10
// and a clear count of 0 the slot shows its number; with 0 and 3 it shows only the "all" mark;
// with 10 and 3 it shows both.
void GoalBar::InitBallCountSlots(const PerColor<int>& goalCounts,
                                 const PerColor<int>& clearCounts) {
  // No zero among the clear counts means that every colour must go. The colour slots then get a
  // count of 0, which hides them, and the single all-colours slot takes their place.
  const bool isAllClear = std::ranges::count(clearCounts, 0) == 0;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    const int count = isAllClear ? 0 : std::max(goalCounts[color], clearCounts[color]);
    InitCountSlots(GoalType::Star, count, color);
    GoalSlot& slot = Slot(GoalType::Star, color);
    // Must come before `SetClearAll`, which places the mark by whether the count is showing.
    slot.count.SetActive(goalCounts[color] > 0);
    slot.SetClearAll(clearCounts[color] > 0);
  }
  InitCountSlots(GoalType::Star, isAllClear ? 1 : 0, allColorsIndex);
  GoalSlot& allColors = Slot(GoalType::Star, allColorsIndex);
  allColors.count.SetActive(false);
  allColors.SetClearAll(true);
}

void GoalBar::InitBombCountSlots(std::span<const int> goalCounts) {
  for (int size = 0; size < std::ssize(goalCounts); ++size) {
    InitCountSlots(GoalType::Special, goalCounts[size], size);
  }
}

void GoalBar::InitColorBoxCountSlots(std::span<const int> goalCounts) {
  for (int color = 0; color < std::ssize(goalCounts); ++color) {
    InitCountSlots(GoalType::ColorBox, goalCounts[color], color);
  }
}

void GoalBar::InitBossHpSlots(int leftBoss, char bossType) {
  InitCountSlots(GoalType::Boss, leftBoss);
  SetTargetBossCount(leftBoss);
  Slot(GoalType::Boss).icon.SetSprite(BossIcon(bossType));
}

void GoalBar::InitOverCountSlots(int count, int overCountLine) {
  InitCountSlots(GoalType::Over, count);
  Slot(GoalType::Over).icon.SetSprite(LongLinkIcon(overCountLine));
  // A step without this goal leaves the gauge's icon alone.
  if (count > 0) linkGauge.SetOverLinkGaugeIcon(LongLinkIcon(overCountLine));
}

// Slots and plates make one centred row, which shrinks if it is too long for the card.
void GoalBar::SetPosCountSlots() {
  std::vector<std::pair<Node*, float>> shown;
  for (GoalSlot* slot : slots) {
    // Both switches must be on, or a hidden slot would leave a gap in the row.
    if (slot->IsActive() && slot->look.IsActive()) shown.emplace_back(slot, xMargin);
  }
  for (Node* plate : {&objGoalScore, &objGoalCombo}) {
    if (plate->IsActive()) shown.emplace_back(plate, plateWidth);
  }
  float width = 0;
  for (const auto& [node, room] : shown) width += room;
  // Each node is centred in its own room. Two slots and a plate take 75 + 75 + 180 = 330, so the
  // row starts at -165 and the centres fall at -127.5, -52.5 and 75.
  float left = -width / 2;
  for (const auto& [node, room] : shown) {
    node->position.x = left + room / 2;
    left += room;
  }
  // The scale is 1 up to `rowWidth` and smaller beyond it. The `max` keeps a short row from being
  // enlarged and an empty one from dividing by zero.
  row.scale = Uniform(rowWidth / std::max(width, rowWidth));
}

void GoalBar::ChangeGoalCount(GoalType goal, int count, bool isDelay, int index) {
  const bool isAllColors = goal == GoalType::Star && index == allColorsIndex;
  GoalSlot* slot = FindSlot(goal, index);
  // Bosses and the all-colours slot have their own methods, `SetTargetBossCount` and
  // `ChangeAllStarGoalCount`. Goals without a slot are ignored.
  if (slot && goal != GoalType::Boss && !isAllColors) DrawCount(*slot, count, isDelay);
}

// With nothing to count, this slot keeps its "all" mark; it is ticked when the step is won.
void GoalBar::ChangeAllStarGoalCount(int count, bool isDelay) {
  if (count > 0) DrawCount(Slot(GoalType::Star, allColorsIndex), count, isDelay);
}

void GoalBar::DrawCount(GoalSlot& slot, int count, bool isDelay) {
  if (isDelay) {
    Start(PlayChangeGoalCount(slot, count));
  } else {
    slot.DrawCount(count);
  }
}

// Draws the count handed over at the start, not one read again after the wait.
Sequence GoalBar::PlayChangeGoalCount(GoalSlot& slot, int count) {
  co_await Seconds(goalCountDelay);
  slot.DrawCount(count);
}

void GoalBar::ChangeAllClearGoalCount(int index, bool isClear) {
  // Only single colours are ticked here; other indices are ignored.
  if (index < 0 || index >= DataMaster::colorCount) return;
  GoalSlot& slot = Slot(GoalType::Star, index);
  slot.clearIcon.SetActive(isClear);
  // Called for both outcomes, since it also places the tick: in the corner beside a visible count,
  // otherwise where the mark was.
  slot.SetClearAll(!isClear);
}

void GoalBar::SetBallCount(BallType ballType, int value) {
  Slot(GoalType::Star, Index(ballType)).count.SetNumber(value);
}

void GoalBar::SetTargetBossCount(int count) { Slot(GoalType::Boss).count.SetNumber(count); }

void GoalBar::SetBosssGoalUI(int leftBoss, int bossHp) {
  // The last boss has left the count while it may still have health, so both must be used up.
  Slot(GoalType::Boss).SetClear(leftBoss <= 0 && bossHp <= 0);
}

void GoalBar::SetClearScoreGoalUI() {
  objScoreClearIcon.SetActive(true);
  // The tick has the same place as the number, which is therefore emptied.
  targetScoreCount.SetText({});
}

void GoalBar::SetTargetComboCount(int count) {
  imageGoalComboTexts.SetNumber(count);
  // A new target reopens the goal.
  obComboClearIcon.SetActive(false);
}

void GoalBar::SetActiveAllMissionClearMark(bool isOn) {
  for (GoalSlot* slot : slots) {
    // The boss's tick depends on its health and is left to `SetBosssGoalUI`.
    if (slot->goal == GoalType::Boss) continue;
    slot->SetClear(isOn);
    // The tick stands where the "all" mark was.
    if (isOn) slot->SetClearAll(false);
  }
}

}  // namespace dw
