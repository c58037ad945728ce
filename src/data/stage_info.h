#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "data/data_master.h"

namespace dw {

// The kinds of goal that one mission step sets.
class GoalSet {
 public:
  void insert(GoalType goal) { members.set(Index(goal)); }
  bool contains(GoalType goal) const { return members.test(Index(goal)); }
  int size() const { return static_cast<int>(members.count()); }
  bool empty() const { return members.none(); }
  bool operator==(const GoalSet&) const = default;

 private:
  std::bitset<Index(GoalType::End) + 1> members;
};

// The kinds of piece that have a sector mask of their own, in the order of the stage text.
enum class SectorKind {
  Jelly,
  Box,
  Bat,
  Ghost,
  Boss,
  UFO,
  Water1,
  Water2,
  Water3,
  Web,
  Jail,
  Snow,
  Ice1,
  Ice2,
  Ice3,
  TimeBomb1,
  TimeBomb2,
  TimeBomb3,
  UFOCover,
  JailCover,
  ColorBox,
  ColorBat,
  ColorGhost,
  Jelly2,
  Web2,
  End,
};

template <class T>
using PerColor = std::array<T, DataMaster::colorCount>;

// Counts of a piece at its three strengths, weakest first.
using LevelCounts = std::array<int, 3>;

// Counts of a piece that comes in two groups with hit points of their own. Entry e is of colour
// e % 5 and group e / 5.
using GroupCounts = std::array<int, 2 * DataMaster::colorCount>;

template <std::size_t size>
constexpr int Sum(const std::array<int, size>& counts) {
  int sum = 0;
  for (int count : counts) sum += count;
  return sum;
}

constexpr int Sum(const PerColor<LevelCounts>& counts) {
  int sum = 0;
  for (const LevelCounts& levels : counts) sum += Sum(levels);
  return sum;
}

// Everything that makes one mission step of one stage different from another. As constructed, it
// is the record that answers for a stage without one.
struct StageInfo {
  static constexpr int everySector = 222222222;
  static constexpr int noWalls = 1000000;
  static constexpr int plainReaper = 222222;
  static constexpr int minBallCount = 35;
  static constexpr int maxBallCount = 59;

  using SectorMasks = std::array<int, Index(SectorKind::End)>;
  static constexpr SectorMasks OpenSectors() {
    SectorMasks masks;
    masks.fill(everySector);
    return masks;
  }

  LimitType limitType = LimitType::Turn;
  GoalSet goalTypes;  // derived from the other fields when a line is read
  int stageNum = 0;
  int limit = 0;    // turns or seconds
  int mapType = 0;  // a MapType
  int ballCount = DataMaster::totalBallCount;
  PerColor<int> starPers{200, 200, 200, 200, 200};  // colour weights; 0 leaves the colour out
  PerColor<int> starGoals{};
  std::array<int, DataMaster::bombTypeCount> specialGoals{};

  LevelCounts rockCounts{};
  LevelCounts batCounts{};
  LevelCounts ghostCounts{};
  int rockGoal = 0;
  int batGoal = 0;
  int ghostGoal = 0;

  GroupCounts jellyCounts{};  // one layer, then two
  int jellyGoal = 0;

  int dropGoal = 0;
  int dropStart = 0;
  int dropType = 222222222;  // a digit for each drop in the order they are made; 1 is a big one

  int scoreGoal = 0;

  int bossCount = 0;
  char bossType = '0';
  int bossHp = 0;
  char bossSpecialType = '0';  // the shield

  int ufoWall = noWalls;  // the seven-digit code of the fixed walls
  GroupCounts ufoGoals{};
  std::array<int, 2> ufoHps{};
  int ufoStart = 0;

  int overCount = 0;  // the chain length that counts toward `overGoal`
  int overGoal = 0;
  PerColor<int> clearStarGoals{};  // above 0: every ball of the colour must go
  int comboGoal = 0;

  LevelCounts frogCounts{};
  int frogGoal = 0;  // a switch: see GetFrogGoalCount
  LevelCounts iceCounts{};
  int snowBallCount = 0;
  int iceGoal = 0;  // a switch: see GetIceGoalCount

  std::array<int, 2> webCounts{};
  int webGoal = 0;

  GroupCounts jailCounts{};
  std::array<int, 2> jailHps{};
  int jailStart = 0;  // kept for the stage text only: every jail is there from the start

  int reaperCount = 0;
  std::array<int, 5> reaperLockCounts{};
  // Colour marks and place of each reaper.
  std::array<int, 5> reaperTypes{plainReaper, plainReaper, plainReaper, plainReaper, plainReaper};
  int reaperGoal = 0;

  std::array<int, 3 * DataMaster::colorCount> timeBombCounts{};  // three groups of five colours
  std::array<int, 3> timeBombHps{};                              // each group's countdown
  int timeBombStart = 0;
  int timeBombGoal = 0;

  int scoreMax = 0;  // the end of the score bar

  GroupCounts ufoCover{};
  std::array<int, 2> ufoCoverHps{};
  int ufoCoverStart = 0;
  GroupCounts jailCover{};
  std::array<int, 2> jailCoverHps{};

  int goldKeyGoal = 0;
  std::array<int, 5> goldKeyPos{};  // cells of the wall grid; 0 is none
  std::array<int, 5> goldKeyType{};

  PerColor<LevelCounts> colorBox{};
  PerColor<LevelCounts> colorBat{};
  PerColor<LevelCounts> colorGhost{};
  PerColor<int> colorBoxGoals{};

  std::array<int, 5> breakBlockPos{};   // cells of the wall grid; 0 is none
  std::array<int, 5> breakBlockType{};  // hit points

  int dropCoverGoal = 0;
  int dropCoverStart = 0;

  SectorMasks blockSectors = OpenSectors();  // nine digits each, indexed by SectorKind

  int GetUFOGoalCount() const { return Sum(ufoGoals); }
  int GetUFOCoverGoalCount() const { return Sum(ufoCover); }
  int GetJailGoalCount() const { return Sum(jailCounts); }
  int GetJailStartCount() const { return GetJailGoalCount(); }
  int GetJailCoverGoalCount() const { return Sum(jailCover); }
  int GetJailCoverStartCount() const { return GetJailCoverGoalCount(); }
  int GetFrogGoalCount() const { return frogGoal > 0 ? Sum(frogCounts) : 0; }
  int GetIceGoalCount() const { return iceGoal > 0 ? Sum(iceCounts) : 0; }
  int GetColorBatGoalCount() const { return Sum(colorBat); }
  int GetColorGhostGoalCount() const { return Sum(colorGhost); }

  bool operator==(const StageInfo&) const = default;
};

// The goal kinds that the fields of `info` call for.
GoalSet DeriveGoalTypes(const StageInfo& info);

}  // namespace dw
