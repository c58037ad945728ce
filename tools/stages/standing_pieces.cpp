/*
 * Collects the pieces that stay in place during a stage and reports overlaps and spots where a
 * drop could lodge. The Inspector calls Add once for each step, in order; `pieces` grows from call
 * to call, so a wall of the second step is also compared with those of the first.
 */
#include "stages/standing_pieces.h"

#include <algorithm>
#include <utility>

#include "board/well_scene.h"
#include "spawning/fixtures.h"

namespace dw {
namespace {

constexpr float standingRadius = DataMaster::ballColSize;
constexpr float widestDrop = 2 * DataMaster::ballBigColSize;

}  // namespace

std::vector<ReaperCode> ReadReapers(const StageInfo& info) {
  std::vector<ReaperCode> reapers;
  ReaperCode code;
  // The smaller bound keeps a count larger than the array from reading past its end.
  for (int i = 0; i < std::min<int>(info.reaperCount, info.reaperTypes.size()); ++i) {
    code.Read(info.reaperTypes[i]);
    reapers.push_back(code);
  }
  return reapers;
}

std::vector<std::string_view> StandingPieces::Add(const StageInfo& info) {
  const std::string wallCode = std::to_string(info.ufoWall);
  // The second to fourth digits are cells, with 0 for none: 1503000 puts walls on cells 5 and 3.
  for (char cell : wallCode.substr(1, 3)) AddOnCell(cell - '0', true);
  for (int cell : info.goldKeyPos) AddOnCell(cell, true);

  // A breakable wall may share its cell with the one key box that it hides.
  auto keyCells = info.goldKeyPos;
  // Zeroing the match in the copy lets a key box excuse one wall only. A second wall on that cell
  // goes to AddOnCell and is reported.
  for (int cell : info.breakBlockPos) {
    if (const auto key = std::ranges::find(keyCells, cell); key != keyCells.end()) {
      *key = 0;
    } else {
      AddOnCell(cell, false);
    }
  }
  for (const ReaperCode& reaper : ReadReapers(info)) Add({reaper.position, false});

  if (info.goalTypes.contains(GoalType::Drop) && CanTrapDrop()) {
    faults.push_back("a drop could be sealed in");
  }
  // Hands the faults over and leaves the list empty, so the next step does not repeat them.
  return std::exchange(faults, {});
}

void StandingPieces::AddOnCell(int cell, bool isPermanent) {
  if (cell == 0) return;
  // A cell out of range is reported and not laid, as it has no position to compare.
  if (cell < 0 || cell > Fixtures::cellCount) return faults.push_back("there is no such cell");
  Add({Fixtures::CellPosition(cell), isPermanent});
}

void StandingPieces::Add(Piece piece) {
  for (const Piece& other : pieces) {
    // Pieces that just touch are allowed. One that overlaps is still laid, so later pieces are
    // compared with it too.
    if (Distance(piece.position, other.position) < 2 * standingRadius) {
      faults.push_back("a wall, key box or reaper stands on another's place");
    }
  }
  pieces.push_back(piece);
}

// Cells are far enough apart for any drop; it is against the sides that it can lodge.
bool StandingPieces::CanTrapDrop() const {
  return std::ranges::any_of(pieces, [](const Piece& piece) {
    // The space between the piece's edge and the nearer side; the absolute value covers left and
    // right alike. Breakable walls and reapers are not permanent and do not count.
    const float gap = WellScene::halfWidth - std::abs(piece.position.x) - standingRadius;
    return piece.isPermanent && gap < widestDrop;
  });
}

}  // namespace dw
