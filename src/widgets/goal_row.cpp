/*
 * Lists a mission step's goals as one centred row: icons with counts first, then the score and
 * combo plates. Show refills the row from the stage, taking entries from a pool that grows on
 * demand, and Arrange lays out the result. The entry count separates the entries in use from the
 * spare ones, so it must be reset before filling and be final before the layout.
 */
#include "widgets/goal_row.h"

#include <algorithm>
#include <utility>

#include "data/stage_info.h"
#include "data/text_master.h"
#include "sprites/goal_icons.h"
#include "sprites/icons.h"
#include "widgets/goal_icons.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr float rowWidth = 560;
constexpr float plateWidth = 230;
constexpr float iconSide = 104;
constexpr float iconY = 22;
constexpr float countY = -54;

// The goals that have one icon and one count, in the order of the row.
auto SingleGoals(const StageInfo& stage) {
  // Every goal is listed here with its count, whether the stage has it or not; Show drops those
  // missing from goalTypes. Counts kept in several fields are added up, as for plain and coloured
  // bats.
  return std::to_array<std::pair<GoalType, int>>({
      {GoalType::Boss, stage.bossCount},
      {GoalType::Rock, stage.rockGoal},
      {GoalType::Bat, stage.batGoal + stage.GetColorBatGoalCount()},
      {GoalType::Ghost, stage.ghostGoal + stage.GetColorGhostGoalCount()},
      {GoalType::Jelly, stage.jellyGoal},
      {GoalType::Frog, stage.GetFrogGoalCount()},
      {GoalType::Ice, stage.GetIceGoalCount()},
      {GoalType::SpiderWeb, stage.webGoal},
      {GoalType::Jail, stage.GetJailGoalCount() + stage.GetJailCoverGoalCount()},
      {GoalType::Reaper, stage.reaperGoal},
      {GoalType::TimeBomb, stage.timeBombGoal},
      {GoalType::Drop, stage.dropGoal + stage.dropCoverGoal},
      {GoalType::UFO, stage.GetUFOGoalCount() + stage.GetUFOCoverGoalCount()},
      {GoalType::Over, stage.overGoal},
      {GoalType::GoldKey, stage.goldKeyGoal},
  });
}

// The boss and chain icons depend on the stage's details, which GoalIcon does not know, so they
// are settled before falling back to it.
const Sprite& SingleGoalIcon(GoalType goal, const StageInfo& stage) {
  if (goal == GoalType::Boss) return BossIcon(BossIconCode(stage));
  if (goal == GoalType::Over) return LongLinkIcon(stage.overCount);
  return GoalIcon(goal);
}

// The more icons, the closer they stand.
float Pitch(std::size_t count) { return count <= 3 ? 150 : count == 4 ? 120 : 90; }

}  // namespace

GoalRow::GoalRow(Node& parent)
    : Node(parent),
      row(Add()),
      icons(row.Add()),
      scorePlate(row.Add()),
      scoreTitle(AddLabel(scorePlate, {0, 42}, {plateWidth, 64},
                          Styles::Wrapped(Styles::Plain(30, Palette::violet)))),
      scoreCount(
          AddLabel(scorePlate, {0, -24}, {plateWidth, 84}, Styles::Outlined(64, Palette::orange))),
      comboPlate(row.Add()),
      comboCount(comboPlate.AddAt<Digits>({0, -24})) {
  comboPlate.AddAt<Image>({0, 42}, ResourceManager::comboWordSprite);
}

void GoalRow::Show(const StageInfo& stage, LanguageType language) {
  // Gives each positive count its own icon, with its place in the list as the index. Nothing is
  // added if the stage lacks the goal, even if counts are set.
  const auto addEach = [&](GoalType goal, std::span<const int> counts) {
    for (int index = 0; stage.goalTypes.contains(goal) && index < std::ssize(counts); ++index) {
      if (counts[index] > 0) AddEntry(GoalIcon(goal, index), counts[index]);
    }
  };
  entryCount = 0;
  AddColorGoals(stage);
  addEach(GoalType::Special, stage.specialGoals);
  for (const auto& [goal, count] : SingleGoals(stage)) {
    // Unlike the lists above, a single goal is shown even when its count is zero.
    if (stage.goalTypes.contains(goal)) AddEntry(SingleGoalIcon(goal, stage), count);
  }
  addEach(GoalType::ColorBox, stage.colorBoxGoals);

  scorePlate.SetActive(stage.goalTypes.contains(GoalType::Score));
  scoreTitle.SetText(TextMaster::GetText(TextCode::TargetScore, language));
  scoreCount.SetNumber(stage.scoreGoal);
  comboPlate.SetActive(stage.goalTypes.contains(GoalType::Combo));
  comboCount.SetNumber(stage.comboGoal);
  // Must come last, since it reads the entry count and which plates are active.
  Arrange();
}

void GoalRow::AddColorGoals(const StageInfo& stage) {
  const GoalSet& goals = stage.goalTypes;
  if (!goals.contains(GoalType::Star) && !goals.contains(GoalType::ClearAllStar)) return;
  // With no zero among the colours, all of them must be cleared, and one shared icon replaces the
  // separate ones. The counts in starGoals are then not shown.
  if (std::ranges::count(stage.clearStarGoals, 0) == 0) {
    return AddEntry(GoalIcon(GoalType::Star, allColorsIndex), 0, true);
  }
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    const int count = stage.starGoals[color];
    const bool isClearAll = stage.clearStarGoals[color] > 0;
    if (count > 0 || isClearAll) AddEntry(GoalIcon(GoalType::Star, color), count, isClearAll);
  }
}

void GoalRow::AddEntry(const Sprite& icon, int count, bool isClearAll) {
  // The pool grows only when all its entries are in use. Growth can move the vector's storage, so
  // a span taken from Entries() earlier must not be kept across Show.
  if (entryCount == entries.size()) {
    Node& node = icons.Add();
    entries.push_back({node, node.AddAt<Image>({0, iconY}),
                       AddLabel(node, {0, countY}, {iconSide, 56}, Styles::Outlined(42)),
                       AddIcon(node, {}, ResourceManager::clearAllMarkSprite, 88)});
  }
  const Entry& entry = entries[entryCount++];
  SetIcon(entry.icon, icon, iconSide);
  entry.count.SetNumber(count);
  // A zero is hidden only where the clear-all mark stands in for it.
  entry.count.SetActive(count > 0 || !isClearAll);
  entry.clearAllMark.SetActive(isClearAll);
  // Beside a count the mark overlaps the lower part of the icon, at 22 - 36 = -14; without one it
  // takes the count's place at -54.
  entry.clearAllMark.position.y = count > 0 ? iconY - 36 : countY;
}

// Centres the icons and the plates as one row, which shrinks if it is too long for the card.
void GoalRow::Arrange() {
  // Five icons and the score plate, for example: the pitch is 90 and the icons take 450, the
  // plate's middle lies at 565, and the width grows to 680. The row then shrinks to 560 / 680,
  // about 0.82, and starts at -280.
  const float pitch = Pitch(entryCount);
  float width = pitch * static_cast<float>(entryCount);
  icons.position.x = width / 2;
  // Runs over the whole pool, so that entries left from a longer list are switched off.
  for (std::size_t index = 0; index < entries.size(); ++index) {
    Node& node = entries[index].node;
    node.SetActive(index < entryCount);
    node.position.x = (static_cast<float>(index) + 0.5f) * pitch - width / 2;
    node.scale = Uniform(std::min(1.0f, pitch / iconSide));
  }
  for (Node* plate : {&scorePlate, &comboPlate}) {
    if (!plate->IsActive()) continue;
    plate->position.x = width + plateWidth / 2;
    width += plateWidth;
  }
  // Taking the larger width keeps the scale at 1 or below, and avoids dividing by zero when the
  // row is empty.
  row.scale = Uniform(rowWidth / std::max(width, rowWidth));
  // The contents run from 0 to `width`, so moving back by half the scaled width centres them.
  row.position.x = -width / 2 * row.scale.x;
}

}  // namespace dw
