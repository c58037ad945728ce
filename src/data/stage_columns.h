/*
 * Expresses the layout of a stage line as a sequence of calls, one for each column, instead of a
 * table of offsets. ForEachColumn hands the name and field of each column to a visitor, which
 * decides what to do with them; a const record yields read-only fields, a mutable one yields
 * fields that can be assigned. A column's position is just the number of calls before it, so
 * inserting, removing or moving a call shifts all later columns, and the numbers in the margin are
 * comments that do not enforce anything. The short-line tests keep offsets of their own into the
 * first 136 columns, which have to follow any change there.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/stage_info.h"

namespace dw {

// Has to equal the number of `cell` calls that ForEachColumn makes. Columns count from 0, so the
// last is 252.
inline constexpr int stageColumnCount = 253;
// Covers columns 0 to 135, which makes `ballCount` the last cell of such a line.
inline constexpr int shortStageColumnCount = 136;  // the older layout

// Indexed by SectorKind, so the names must follow the order of that enum. A missing name would
// still compile and leave an empty one at the end. The first 18 names, before UFOCover, belong to
// columns 116 to 133, the other seven to columns 222 to 228.
inline constexpr std::array<std::string_view, Index(SectorKind::End)> sectorColumnNames = {
    "blockSectorJelly",     "blockSectorBox",       "blockSectorBat",        "blockSectorGhost",
    "blockSectorBoss",      "blockSectorUFO",       "blockSectorWater1",     "blockSectorWater2",
    "blockSectorWater3",    "blockSectorWeb",       "blockSectorJail",       "blockSectorSnow",
    "blockSectorIce1",      "blockSectorIce2",      "blockSectorIce3",       "blockSectorTimeBomb1",
    "blockSectorTimeBomb2", "blockSectorTimeBomb3", "blockSectorUFOCover",   "blockSectorJailCover",
    "blockSectorColorBox",  "blockSectorColorBat",  "blockSectorColorGhost", "blockSectorJelly2",
    "blockSectorWeb2",
};

// The layout of a stage line, for both reading and writing: calls `cell(name, value)` for each of
// the 253 columns in order. A value is an int, a char or a LimitType; an array's entries share its
// name. Columns 136 and up were added to an older layout, hence the arrays split in two.
template <class Info, class Cell>
// NOLINTNEXTLINE(readability-function-size): a line for each column reads best as one table.
void ForEachColumn(Info& info, Cell&& cell) {
  // Takes the entries by reference, so that a visitor can assign to them. The forwarding reference
  // is needed because `group` passes a temporary span, while other calls pass a named array.
  const auto cells = [&](std::string_view name, auto&& values) {
    for (auto& value : values) cell(name, value);
  };
  // Passes on five of an array's ten entries: index 0 gives entries 0 to 4, index 1 gives entries
  // 5 to 9. Entry 2 of `jailCounts` is therefore column 77 + 2 = 79, but entry 7 is column 235 + 2
  // = 237.
  const auto group = [&](std::string_view name, auto& values, int index) {
    cells(name, std::span(values).subspan(index * DataMaster::colorCount, DataMaster::colorCount));
  };
  // Leaves out `end` itself, so the two calls that meet at UFOCover neither skip nor repeat a
  // kind. Ice1 has index 12 and lands in column 116 + 12 = 128; JailCover has index 19 and lands
  // in 222 + 19 - 18 = 223. A new kind placed before UFOCover would push `mapType` and everything
  // after it one column further.
  const auto masks = [&](SectorKind first, SectorKind end) {
    for (int i = Index(first); i < Index(end); ++i)
      cell(sectorColumnNames[i], info.blockSectors[i]);
  };

  // clang-format off
  /*   0 */ cell("stageNum", info.stageNum);
  /*   1 */ cell("limitType", info.limitType);
  /*   2 */ cell("limit", info.limit);
  /*   3 */ cells("starPers", info.starPers);
  /*   8 */ cells("starGoals", info.starGoals);
  /*  13 */ cells("specialGoals", info.specialGoals);
  /*  17 */ cells("rockCounts", info.rockCounts);
  /*  20 */ cells("batCounts", info.batCounts);
  /*  23 */ cells("ghostCounts", info.ghostCounts);
  /*  26 */ cell("rockGoal", info.rockGoal);
  /*  27 */ cell("batGoal", info.batGoal);
  /*  28 */ cell("ghostGoal", info.ghostGoal);
  /*  29 */ cells("jellyCounts", info.jellyCounts);
  /*  39 */ cell("jellyGoal", info.jellyGoal);
  /*  40 */ cell("dropGoal", info.dropGoal);
  /*  41 */ cell("dropStart", info.dropStart);
  /*  42 */ cell("dropType", info.dropType);
  /*  43 */ cell("scoreGoal", info.scoreGoal);
  /*  44 */ cell("bossCount", info.bossCount);
  /*  45 */ cell("bossType", info.bossType);
  /*  46 */ cell("bossHp", info.bossHp);
  /*  47 */ cell("bossSpecialType", info.bossSpecialType);
  /*  48 */ cell("timeBombGoal", info.timeBombGoal);
  /*  49 */ cell("ufoWall", info.ufoWall);
  /*  50 */ group("ufoGoals", info.ufoGoals, 0);
  /*  55 */ cell("ufoHps", info.ufoHps[0]);
  /*  56 */ cell("ufoStart", info.ufoStart);
  /*  57 */ cell("overCount", info.overCount);
  /*  58 */ cell("overGoal", info.overGoal);
  /*  59 */ cells("clearStarGoals", info.clearStarGoals);
  /*  64 */ cell("comboGoal", info.comboGoal);
  /*  65 */ cells("frogCounts", info.frogCounts);
  /*  68 */ cell("frogGoal", info.frogGoal);
  /*  69 */ cells("iceCounts", info.iceCounts);
  /*  72 */ cell("snowBallCount", info.snowBallCount);
  /*  73 */ cell("iceGoal", info.iceGoal);
  /*  74 */ cells("webCounts", info.webCounts);
  /*  76 */ cell("webGoal", info.webGoal);
  /*  77 */ group("jailCounts", info.jailCounts, 0);
  /*  82 */ cell("jailHps", info.jailHps[0]);
  /*  83 */ cell("jailStart", info.jailStart);
  /*  84 */ cell("reaperCount", info.reaperCount);
  /*  85 */ cells("reaperLockCounts", info.reaperLockCounts);
  /*  90 */ cells("reaperTypes", info.reaperTypes);
  /*  95 */ cell("reaperGoal", info.reaperGoal);
  /*  96 */ cells("timeBombCounts", info.timeBombCounts);
  /* 111 */ cells("timeBombHps", info.timeBombHps);
  /* 114 */ cell("timeBombStart", info.timeBombStart);
  /* 115 */ cell("scoreMax", info.scoreMax);
  /* 116 */ masks(SectorKind::Jelly, SectorKind::UFOCover);
  /* 134 */ cell("mapType", info.mapType);
  /* 135 */ cell("ballCount", info.ballCount);
  /* 136 */ group("ufoCover", info.ufoCover, 0);
  /* 141 */ cell("ufoCoverHps", info.ufoCoverHps[0]);
  /* 142 */ cell("ufoCoverStart", info.ufoCoverStart);
  /* 143 */ group("jailCover", info.jailCover, 0);
  /* 148 */ cell("jailCoverHps", info.jailCoverHps[0]);
  /* 149 */ cell("goldKeyGoal", info.goldKeyGoal);
  /* 150 */ cells("goldKeyPos", info.goldKeyPos);
  /* 155 */ cells("goldKeyType", info.goldKeyType);
  /* 160 */ for (auto& levels : info.colorBox) cells("colorBox", levels);
  /* 175 */ for (auto& levels : info.colorBat) cells("colorBat", levels);
  /* 190 */ for (auto& levels : info.colorGhost) cells("colorGhost", levels);
  /* 205 */ cells("colorBoxGoals", info.colorBoxGoals);
  /* 210 */ cells("breakBlockPos", info.breakBlockPos);
  /* 215 */ cells("breakBlockType", info.breakBlockType);
  /* 220 */ cell("dropCoverGoal", info.dropCoverGoal);
  /* 221 */ cell("dropCoverStart", info.dropCoverStart);
  /* 222 */ masks(SectorKind::UFOCover, SectorKind::End);
  /* 229 */ group("ufoGoals", info.ufoGoals, 1);
  /* 234 */ cell("ufoHps", info.ufoHps[1]);
  /* 235 */ group("jailCounts", info.jailCounts, 1);
  /* 240 */ cell("jailHps", info.jailHps[1]);
  /* 241 */ group("ufoCover", info.ufoCover, 1);
  /* 246 */ cell("ufoCoverHps", info.ufoCoverHps[1]);
  /* 247 */ group("jailCover", info.jailCover, 1);
  /* 252 */ cell("jailCoverHps", info.jailCoverHps[1]);
  // clang-format on
}

}  // namespace dw
