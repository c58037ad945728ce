/*
 * Places walls, key boxes and breakable walls at the centres of grid cells taken from the stage
 * data. Fixed walls go straight to the scene, while the other two are balls from the pool, set up
 * as blocks and entered in the board's lists. Key boxes have to be created before breakable walls,
 * because a wall looks for the box it hides among the balls already listed.
 */
#include "spawning/fixtures.h"

#include <algorithm>
#include <string>

#include "board/well.h"

namespace dw {
namespace {

constexpr std::array<float, 3> columnX = {-2.5f, 0, 2.5f};
constexpr std::array<float, 3> rowY = {1.4f, -1.0f, -3.4f};
constexpr std::size_t wallSlotCount = 3;

bool IsCell(int cell) { return cell >= 1 && cell <= Fixtures::cellCount; }

// FindGoldKeyBox searches ballList, and Obstacles takes a shattered block out of rockList, so a
// block has to be in both.
void ListBlock(BoardState& board, Ball& block) {
  board.ballList.push_back(&block);
  board.rockList.push_back(&block);
}

}  // namespace

// Cell 6 has column 5 % 3 = 2 and row 5 / 3 = 1, which gives (2.5, -1.0). The cell must be from 1
// to 9.
Vec2 Fixtures::CellPosition(int cell) { return {columnX[(cell - 1) % 3], rowY[(cell - 1) / 3]}; }

void Fixtures::CreateWall(int index) {
  const std::string code = std::to_string(index);
  // For 1250340 the cells are 2, 5 and 0 and the looks 3, 4 and 0, so two walls are built. Any
  // other length builds nothing.
  if (code.size() != 1 + 2 * wallSlotCount) return;
  for (std::size_t slot = 1; slot <= wallSlotCount; ++slot) {
    const int cell = code[slot] - '0';
    if (IsCell(cell)) well.scene.AddWall(CellPosition(cell), code[slot + wallSlotCount]);
  }
}

void Fixtures::CreateGoldKeyBlock() {
  const StageInfo& stage = well.stage();
  Vec2 position;  // A number off the grid repeats the place before it.
  for (std::size_t i = 0; i < stage.goldKeyPos.size(); ++i) {
    const int cell = stage.goldKeyPos[i];
    // Cell 0 is ruled out before the pool is asked, so an unused slot takes no ball.
    Ball* box = cell == 0 ? nullptr : well.ballPool.Pop();
    if (!box) continue;
    if (IsCell(cell)) position = CellPosition(cell);
    box->InitColorKeyBoxBall(stage.goldKeyType[i]);
    box->MoveTo(position);
    box->linkedGoldKeyNum = cell;
    ListBlock(well.board, *box);
  }
}

void Fixtures::CreateBreakWall() {
  const StageInfo& stage = well.stage();
  Vec2 position;
  for (std::size_t i = 0; i < stage.breakBlockPos.size(); ++i) {
    const int cell = stage.breakBlockPos[i];
    Ball* wall = cell == 0 ? nullptr : well.ballPool.Pop();
    if (!wall) continue;
    if (IsCell(cell)) position = CellPosition(cell);
    wall->InitBreakableWallBall(stage.breakBlockType[i], well.markers.GetUfoIndex());
    wall->MoveTo(position);
    well.markers.ShowNumber(*wall, wall->Hp());
    ListBlock(well.board, *wall);

    // Without a listed key box in the cell the wall stays unlinked and hides nothing.
    Ball* box = std::ranges::count(stage.goldKeyPos, cell) > 0 ? FindGoldKeyBox(cell) : nullptr;
    if (!box) continue;
    wall->linkedGoldKeyNum = cell;
    // Obstacles::BreakOpenWall finds the box again through linkedGoldKeyNum and shows it.
    box->SetActive(false);
  }
}

Ball* Fixtures::FindGoldKeyBox(int cell) const {
  for (Ball* ball : well.board.ballList) {
    if (!ball->IsDead() && ball->isKeyColorBox && ball->linkedGoldKeyNum == cell) return ball;
  }
  return nullptr;
}

}  // namespace dw
