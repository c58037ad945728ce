/*
 * Judges a stage from its numbers alone, without playing it, and returns a sentence for each
 * broken rule instead of stopping at the first. FindBoardFaults runs an Inspector over the steps
 * in order; FindFaults adds the limit and the score bar, which Recipe::Cook leaves out because a
 * cooked stage has no turn limit yet. The Inspector carries piece totals and standing pieces from
 * step to step, so one object serves one stage, and the order of the steps matters.
 */
#include "stages/soundness.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/well.h"
#include "data/stage_columns.h"
#include "stages/standing_pieces.h"

namespace dw {
namespace {

using DataMaster::colorCount;

constexpr int maxGoalSlots = 5;
constexpr int largestNumberShown = 99;
// With fewer free balls than this, a well has hardly a link in it.
constexpr int minFreeBalls = 24;

int CountPositive(std::span<const int> values) {
  return static_cast<int>(std::ranges::count_if(values, [](int value) { return value > 0; }));
}

// The score and the combo have places of their own on the screen.
int CountGoalSlots(const StageInfo& info) {
  // Starts with one slot for each kind of goal, takes off the kinds that need none or are counted
  // by colour, then adds the coloured ones. Star, Score and UFO with stars of two colours come to
  // 3 - 2 + 2 = 3.
  int slots = info.goalTypes.size();
  for (GoalType goal : {GoalType::Star, GoalType::ClearAllStar, GoalType::Special,
                        GoalType::ColorBox, GoalType::Score, GoalType::Combo}) {
    slots -= info.goalTypes.contains(goal);
  }
  slots += CountPositive(info.specialGoals) + CountPositive(info.colorBoxGoals);
  // Clearing every colour is a single slot. Otherwise a colour takes one slot, even if it has both
  // a star goal and a clearing goal.
  if (CountPositive(info.clearStarGoals) == colorCount) return slots + 1;
  for (int color = 0; color < colorCount; ++color) {
    slots += info.starGoals[color] > 0 || info.clearStarGoals[color] > 0;
  }
  return slots;
}

int CountBlocks(const StageInfo& info) {
  return Sum(info.rockCounts) + Sum(info.batCounts) + Sum(info.ghostCounts) + Sum(info.iceCounts) +
         Sum(info.colorBox) + Sum(info.colorBat) + Sum(info.colorGhost) + Sum(info.jailCounts) +
         Sum(info.jailCover);
}

// A start of 0 means that the whole total counts at once: (0, 8) gives 8, (3, 8) gives 3, and (10,
// 8) gives 8.
int AtOnce(int start, int total) { return start == 0 ? total : std::min(start, total); }

// The most pieces with a number that can be in the well together.
int CountNumbered(const StageInfo& info) {
  return AtOnce(info.ufoStart, Sum(info.ufoGoals)) +
         AtOnce(info.ufoCoverStart, Sum(info.ufoCover)) +
         AtOnce(info.timeBombStart, Sum(info.timeBombCounts)) + Sum(info.jailCounts) +
         Sum(info.jailCover) + info.reaperCount + CountPositive(info.breakBlockPos);
}

// Checks the steps of one stage in order; what a step lays may still be there in the next.
class Inspector {
 public:
  // A stage with too many steps is still checked to its end, and that fault is listed under step
  // 1. `step` counts from 0 and moves on only after the last check, because Require and
  // CheckSupply read it.
  std::vector<std::string> Inspect(const Stage& stage) {
    Require(stage.size() <= DataMaster::missionStepCount, "there are more than three steps");
    for (const StageInfo& info : stage) {
      CheckCells(info);
      CheckGoalSet(info);
      CheckSupply(info);
      CheckColors(info);
      CheckHitPoints(info);
      CheckRoom(info);
      CheckStandingPieces(info);
      ++step;
    }
    return faults;
  }

 private:
  void Require(bool isSound, std::string_view fault) {
    if (!isSound) faults.push_back(fmt::format("step {}: {}", step + 1, fault));
  }

  void CheckCells(const StageInfo& info) {
    ForEachColumn(info, [&]<class Value>(std::string_view name, Value value) {
      // Columns of other types are passed over at compile time. The name is formatted only on
      // failure, which spares building a message for each sound column.
      if constexpr (std::is_same_v<Value, int>) {
        if (value < 0) Require(false, fmt::format("{} is negative", name));
      }
    });
    for (int mask : info.blockSectors) {
      const std::string digits = std::to_string(mask);
      // The mask is an int whose decimal digits are the sectors, so a leading 0 is lost: 011111111
      // becomes eight digits and is refused.
      Require(digits.size() == Sectors::count, "a mask has not nine digits, or begins with 0");
      // everySector is let through whatever its digits are; another mask needs at least one 1.
      Require(mask == StageInfo::everySector || digits.find('1') != std::string::npos,
              "a mask allows no sector");
    }
    // StandingPieces::Add picks cells out of this code by position, so a shorter code would shift
    // them.
    Require(std::to_string(info.ufoWall).size() == 7, "the wall code has not seven digits");
    Require(info.mapType < Index(MapType::End), "there is no such map type");
    Require(info.ballCount >= StageInfo::minBallCount && info.ballCount <= StageInfo::maxBallCount,
            "the well does not hold 35 to 59 balls");
  }

  // A counter is shown for these pieces whether or not their goal is in the set.
  void CheckGoalSet(const StageInfo& info) {
    const GoalSet& goals = info.goalTypes;
    // Comparing two truths checks both directions: a ranked stage must have no goal, and an
    // ordinary one must have some. The saucer, jail and boss rules below work the same way.
    Require(goals.empty() == IsRankedStage(info.stageNum), "only ranked stages go without a goal");
    Require(CountGoalSlots(info) <= maxGoalSlots, "there are more than five goal slots");
    Require(goals.contains(GoalType::UFO) == (Sum(info.ufoGoals) + Sum(info.ufoCover) > 0),
            "saucers and their hit points do not come together");
    Require(goals.contains(GoalType::Jail) == (Sum(info.jailCounts) + Sum(info.jailCover) > 0),
            "jails of the second group alone set no goal");
    Require(goals.contains(GoalType::Boss) == (info.bossCount > 0),
            "a boss and its hit points do not come together");
    Require(info.overGoal == 0 || (info.overCount >= 4 && info.overCount <= 15) ||
                info.overCount == 20 || info.overCount == 25 || info.overCount == 30,
            "there is no icon for that link length");
    Require(info.comboGoal == 0 || info.limitType == LimitType::Time, "combos need a time limit");
  }

  void CheckSupply(const StageInfo& info) {
    // A goal may ask for fewer than are laid, but not for more.
    Require(info.rockGoal <= Sum(info.rockCounts), "too few rocks");
    Require(info.batGoal <= Sum(info.batCounts), "too few bats");
    Require(info.ghostGoal <= Sum(info.ghostCounts), "too few ghosts");
    Require(info.jellyGoal <= Sum(info.jellyCounts), "too little jelly");
    Require(info.frogGoal <= Sum(info.frogCounts), "too few frogs");
    Require(info.iceGoal <= Sum(info.iceCounts), "too little ice");
    Require(info.webGoal <= Sum(info.webCounts), "too few webs");
    Require(info.reaperGoal <= info.reaperCount, "too few reapers");
    Require(info.timeBombGoal <= Sum(info.timeBombCounts), "too few time bombs");
    Require(info.goldKeyGoal == 0 || CountPositive(info.goldKeyPos) > 0, "no key box");
    Require(info.dropStart <= info.dropGoal && info.dropCoverStart <= info.dropCoverGoal,
            "more drops start than there are");
    for (int color = 0; color < colorCount; ++color) {
      Require(info.colorBoxGoals[color] <= Sum(info.colorBox[color]), "too few colour boxes");
    }
    // Later steps find whatever colours the play has left.
    Require(step == 0 || info.jellyGoal == 0, "only the first step can count on its jelly");
  }

  void CheckColors(const StageInfo& info) {
    // The balls each falling colour gets on average; the 1 avoids dividing by zero when no colour
    // falls. With 50 balls and five colours it is 10, and the jelly rule below then allows 5 of a
    // colour, since 2 * 5 <= 11.
    const int fairShare = info.ballCount / std::max(CountPositive(info.starPers), 1);
    const auto ofColor = [](std::span<const int> counts, int color) {
      int sum = 0;
      // The counts lie in groups of colorCount, one entry per colour. Colour 1 is summed from
      // entries 1, 1 + colorCount, 1 + 2 * colorCount and so on.
      for (std::size_t entry = color; entry < counts.size(); entry += colorCount) {
        sum += counts[entry];
      }
      return sum;
    };
    for (int color = 0; color < colorCount; ++color) {
      const int jelly = ofColor(info.jellyCounts, color);
      Require(2 * jelly <= fairShare + 1, "too much jelly is of one colour");
      const int wanted = info.starGoals[color] + jelly + ofColor(info.ufoGoals, color) +
                         ofColor(info.ufoCover, color) + ofColor(info.jailCounts, color) +
                         ofColor(info.jailCover, color) + ofColor(info.timeBombCounts, color) +
                         Sum(info.colorBox[color]) + Sum(info.colorBat[color]) +
                         Sum(info.colorGhost[color]) + CountLocksAndKeys(info, color);
      // A goal to clear all colours names the absent ones as well, so it does not count as needing
      // them.
      const bool isToClear =
          info.clearStarGoals[color] > 0 && CountPositive(info.clearStarGoals) < colorCount;
      Require(info.starPers[color] > 0 || (wanted == 0 && !isToClear),
              "something needs a colour that does not fall");
    }
  }

  static int CountLocksAndKeys(const StageInfo& info, int color) {
    // goldKeyType holds the colour plus one: a 3 there is colour 2.
    int count = static_cast<int>(std::ranges::count(info.goldKeyType, color + 1));
    for (const ReaperCode& reaper : ReadReapers(info)) count += reaper.isMarked[color];
    return count;
  }

  void CheckHitPoints(const StageInfo& info) {
    const auto isShown = [](int number) { return number >= 1 && number <= largestNumberShown; };
    const auto checkGroups = [&](std::span<const int> counts, std::span<const int> hitPoints) {
      for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        // A whole group of colorCount entries shares one number, hence the division. The number of
        // an entry without pieces is not looked at.
        Require(counts[entry] <= 0 || isShown(hitPoints[entry / colorCount]),
                "a piece's number is not from 1 to 99");
      }
    };
    checkGroups(info.ufoGoals, info.ufoHps);
    checkGroups(info.ufoCover, info.ufoCoverHps);
    checkGroups(info.jailCounts, info.jailHps);
    checkGroups(info.jailCover, info.jailCoverHps);
    checkGroups(info.timeBombCounts, info.timeBombHps);
    Require(info.bossHp <= largestNumberShown, "the boss has more than 99 hit points");
    for (std::size_t i = 0; i < info.breakBlockPos.size(); ++i) {
      // Position 0 marks an unused entry, whose number does not matter.
      Require(info.breakBlockPos[i] == 0 || isShown(info.breakBlockType[i]),
              "a breakable wall's number is not from 1 to 99");
    }
    for (const ReaperCode& reaper : ReadReapers(info)) {
      // The comparison is with a set in which no colour is marked, so one marked colour is enough.
      Require(reaper.isMarked != PerColor<bool>{}, "a reaper has no lock");
    }
  }

  void CheckRoom(const StageInfo& info) {
    const int covered = Sum(info.jellyCounts) + Sum(info.frogCounts) + Sum(info.webCounts);
    // Blocks and covered balls both come off the total: 50 balls with 12 blocks and 14 covered
    // leave 24, which just passes. This looks at the current step alone.
    Require(info.ballCount - CountBlocks(info) - covered >= minFreeBalls, "too few balls are free");
    // Added up over the steps, because pieces of an earlier one may still be there: 4 in the first
    // step and 3 in the second are checked as 7.
    numbered += CountNumbered(info);
    reapers += info.reaperCount;
    Require(numbered <= Markers::hpMarkerCount, "the number markers may run out");
    Require(reapers <= Markers::lockMarkerCount, "the lock markers may run out");

    // The largest bomb replaces every piece while the old ones are still fading.
    extras += info.snowBallCount + info.dropGoal + info.dropCoverGoal + info.bossCount +
              CountPositive(info.goldKeyPos);
    // ballCount is the size of this step's well and is not added up, while `numbered` and `extras`
    // hold the totals so far. With 50, 8 and 4 the pool must hold 124.
    Require(2 * (info.ballCount + numbered + extras) <= Well::ballPoolSize, "the pool may run out");
  }

  void CheckStandingPieces(const StageInfo& info) {
    // `standing` remembers the pieces of earlier steps but answers only with the faults of this
    // one.
    for (std::string_view fault : standing.Add(info)) Require(false, fault);
  }

  std::vector<std::string> faults;
  StandingPieces standing;
  int step = 0;
  int numbered = 0;
  int reapers = 0;
  int extras = 0;
};

}  // namespace

// A new Inspector for each call, so that the totals start at zero.
std::vector<std::string> FindBoardFaults(const Stage& stage) { return Inspector().Inspect(stage); }

std::vector<std::string> FindFaults(const Stage& stage) {
  std::vector<std::string> faults = FindBoardFaults(stage);
  // Needs a stage with at least one step.
  const StageInfo& first = stage.front();
  if (std::ranges::count(stage, first.limitType, &StageInfo::limitType) != std::ssize(stage)) {
    faults.emplace_back("its steps have different kinds of limit");
  }
  // Ranked stages may have any limit from 1 up and need no score bar, so they leave before those
  // checks.
  if (IsRankedStage(first.stageNum)) {
    if (first.limit < 1) faults.emplace_back("it has no limit");
    return faults;
  }
  if (IsTimed(stage) ? first.limit != timeLimit
                     : first.limit < minTurnLimit || first.limit > maxTurnLimit) {
    faults.emplace_back("its limit is neither 10 to 40 turns nor 60 seconds");
  }
  // A stage the bot has not yet played is reported here, however sound its board is.
  if (!IsTuned(stage)) faults.emplace_back("it has no scoreMax");
  return faults;
}

}  // namespace dw
