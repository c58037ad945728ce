/*
 * Fills the well in timed stages. The colours come from a fixed board or are planned and shuffled,
 * and become balls on the first step. Blocks follow at once, then the missing balls, then the
 * pieces that wait for the balls to fall and to settle.
 */
#include "spawning/opening.h"

#include <algorithm>

#include "board/well.h"
#include "spawning/fixed_boards.h"
#include "spawning/placer.h"

namespace dw {
namespace {

constexpr float planningPause = 0.05f;
constexpr float fallingTime = 0.25f;
constexpr float settlingTime = 2.5f;
constexpr int shuffleCount = 2;

}  // namespace

Sequence Opening::CreateBalls() {
  const BoardState& board = well.board;
  sectors.Read(well.stage());

  std::vector<BallType> colors = FixedBoard::GetTutorialBallList(board.stageNum);
  const bool isDrawn = colors.empty();
  if (isDrawn) colors = well.spawner.PlanColors();
  co_await Seconds(planningPause);
  // A fixed board keeps its order, so it is neither shuffled nor held up by these pauses.
  for (int i = 0; isDrawn && i < shuffleCount; ++i) {
    well.spawner.Shuffle(colors);
    co_await Seconds(planningPause);
  }

  // A later step goes on with the balls of the one before, except on the first stage.
  if (board.missionStep == 0 || board.stageNum == FixedBoard::firstLinkStage) {
    for (BallType color : colors) well.spawner.AddTypeBall(color);
  }
  Placer placer(well, sectors);
  // This stage lays its own board and skips the timed placement.
  if (board.stageNum == FixedBoard::itemStage) co_return placer.LayItemLessonBoard();
  placer.PlaceBlocks();
  TopUp(colors);
  co_await Seconds(fallingTime);
  placer.PlaceFalling();
  co_await Seconds(settlingTime);
  placer.PlaceSettled();
}

// Balls already listed count toward the total. Past the end of the plan the last colour repeats:
// with 42 colours, balls 42 and up take colour 41. The list must not be empty if balls are
// missing.
void Opening::TopUp(const std::vector<BallType>& colors) {
  const int last = static_cast<int>(colors.size()) - 1;
  for (auto i = static_cast<int>(well.board.ballList.size()); i < well.spawner.totalBallCount;
       ++i) {
    well.spawner.AddTypeBall(colors[std::min(i, last)]);
  }
}

}  // namespace dw
