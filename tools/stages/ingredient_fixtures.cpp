/*
 * Sets things on fixed places: walls, breakable walls and key boxes on the grid of nine cells, and
 * reapers on numbered places of their own. The cells come from draft.TakeCells, which is given a
 * list of patterns, and are written into draft.info. AddKeyBoxes hands its cells back, so that its
 * callers can colour those same boxes or put walls on them.
 */
#include <algorithm>
#include <string>

#include "stages/ingredient_kinds.h"

// The grid's cells:  1 2 3
//                    4 5 6
//                    7 8 9
namespace dw::ingredient {
namespace {

// The top row is often clear of the pile, so nothing that has to be hit goes there.
std::vector<int> TakeReachableCells(Draft& draft) {
  return draft.TakeCells({{5}, {4, 6}, {5, 8}, {4, 5, 6}, {4, 6, 8}, {5, 7, 9}, {4, 9}, {6, 7}});
}

// A box on the floor or against a side has fewer neighbours than the one in the middle.
float KeysInTwentyMoves(const std::vector<int>& cells) {
  float keys = 3;
  // Cells 4 and 6 give 3 + 6 + 6 = 15 keys, and cells 5 and 8 give 3 + 11 + 3 = 17.
  for (int cell : cells) keys += cell == 5 ? 11 : cell > 6 ? 3 : 6;
  return keys;
}

std::vector<int> AddKeyBoxes(Draft& draft, float ease) {
  const std::vector<int> cells = TakeReachableCells(draft);
  std::ranges::copy(cells, draft.info.goldKeyPos.begin());
  draft.info.goldKeyGoal = draft.ScaledByFlow(KeysInTwentyMoves(cells) * ease, 3, 99);
  return cells;
}

void AddBreakWalls(Draft& draft, const std::vector<int>& cells, int hitPoints) {
  std::ranges::copy(cells, draft.info.breakBlockPos.begin());
  std::fill_n(draft.info.breakBlockType.begin(), cells.size(), hitPoints);
}

}  // namespace

void Walls(Draft& draft) {
  const std::vector<int> cells = draft.TakeCells(
      {{5}, {2}, {8}, {2, 8}, {4, 6}, {1, 3}, {7, 9}, {5, 7, 9}, {2, 4, 6}, {1, 3, 5}, {3, 5, 7}});
  const char look = static_cast<char>('0' + draft.Between(1, 3));
  // Each slot owns two digits of this number, the cell at 1 + slot and the look at 4 + slot, so a
  // pattern may have three cells at most. Cells 2 and 8 with look 3 put 2 and 8 at places 1 and 2,
  // and a 3 at places 4 and 5; the other digits stay those of noWalls.
  std::string code = std::to_string(StageInfo::noWalls);
  for (std::size_t slot = 0; slot < cells.size(); ++slot) {
    code[1 + slot] = static_cast<char>('0' + cells[slot]);
    code[4 + slot] = look;
  }
  draft.info.ufoWall = std::stoi(code);
}

void BreakWalls(Draft& draft) {
  const int hitPoints = draft.Between(3, 6);
  AddBreakWalls(draft, TakeReachableCells(draft), hitPoints);
}

void Keys(Draft& draft) { AddKeyBoxes(draft, 1); }

void ColorKeys(Draft& draft) {
  const std::vector<int> cells = AddKeyBoxes(draft, 0.45f);
  const std::vector<int> colors = draft.Colors();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Colours are stored from 1 here, and start over when there are more boxes than colours.
    draft.info.goldKeyType[i] = colors[i % colors.size()] + 1;
  }
}

void HiddenKeys(Draft& draft) {
  const std::vector<int> cells = AddKeyBoxes(draft, 0.6f);
  AddBreakWalls(draft, cells, draft.Scaled(3, 1, 6));
}

void Reapers(Draft& draft) {
  // Places 1 to 5 are the upper row, 6 to 9 and 0 the lower.
  const std::vector<int> patterns[] = {{2, 4},    {7, 9},    {3, 8},       {2, 4, 8},
                                       {3, 7, 9}, {1, 3, 5}, {2, 4, 7, 9}, {1, 5, 7, 9}};
  const std::vector<int>& places = patterns[draft.rand.Next(std::ssize(patterns))];
  StageInfo& info = draft.info;
  info.reaperCount = info.reaperGoal = static_cast<int>(places.size());
  const int lockCount = draft.ScaledByFlow(3.8f - 0.4f * static_cast<float>(places.size()), 1, 5);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // One digit for each colour, 1 for those drawn and 2 for the others, and then the place.
    // Colours 0 and 3 at place 7 make 122127.
    std::string type = "22222" + std::to_string(places[i]);
    for (int color : draft.Colors(lockCount)) type[color] = '1';
    info.reaperTypes[i] = std::stoi(type);
    info.reaperLockCounts[i] = 2 + draft.ScaledByFlow(3.2f, 1, 10);
  }
}

}  // namespace dw::ingredient
