/*
 * Makes the drops of a mission step and takes them off the board at the floor. Init loads the
 * counters that CreateDropBall counts down, so it has to run before CreateStartDrops. A bare drop
 * that lands is scored, counted towards the goal and followed by the next one still owed, covered
 * ones first.
 */
#include "board/drops.h"

#include "board/well.h"
#include "data/audio_manager.h"
#include "sprites/drops.h"

namespace dw {
namespace {

constexpr int dropTypeCount = 7;
// Its lesson shows the first three jewels, so those are the ones that fall.
constexpr int dropLessonStage = 10;
constexpr std::array entryColumns{-1.5f, 0.5f, 2.5f};
constexpr float entryHeight = 4;

}  // namespace

void Drops::Init() {
  const StageInfo& stage = well.stage();
  dropGoalCountAll = stage.dropGoal;
  dropCoverGoalCountAll = stage.dropCoverGoal;
  dropGoalCountMax = dropGoalCountAll + dropCoverGoalCountAll;
  dropEntry = std::to_string(stage.dropType);
}

void Drops::CreateStartDrops() {
  if (dropGoalCountMax <= 0) return;
  const StageInfo& stage = well.stage();
  // A start count of zero lays out the whole goal at once.
  const int bareCount = stage.dropStart == 0 ? dropGoalCountAll : stage.dropStart;
  for (int i = 0; i < bareCount; ++i) CreateDropBall(false);
  const int coveredCount = stage.dropCoverStart == 0 ? dropCoverGoalCountAll : stage.dropCoverStart;
  for (int i = 0; i < coveredCount; ++i) CreateDropBall(true);
}

Ball* Drops::CreateDropBall(bool isCoverDrop) {
  Ball* drop = well.ballPool.Pop();
  if (!drop) return nullptr;
  const int leftCount = dropGoalCountAll + dropCoverGoalCountAll;
  // The number made so far is also this drop's place in dropEntry: "101" makes the first and third
  // big, and those past its end small.
  const int madeCount = dropGoalCountMax - leftCount;
  const bool isBig = madeCount < std::ssize(dropEntry) && dropEntry[madeCount] == '1';
  drop->InitDrop(DrawDropType(), isBig);
  // Columns take turns by the count left: 5 % 3 = 2 gives x = 2.5, then 4 gives 0.5 and 3 gives
  // -1.5.
  drop->MoveTo({entryColumns[std::max(leftCount, 0) % entryColumns.size()], entryHeight});
  well.board.seedBallList.push_back(drop);
  if (isCoverDrop) drop->AddDropCover();
  --(isCoverDrop ? dropCoverGoalCountAll : dropGoalCountAll);
  return drop;
}

int Drops::DrawDropType() {
  if (well.board.stageNum != dropLessonStage) return well.board.rand.Next(0, dropTypeCount);
  // Read before the count goes down, so the last three bare drops get types 3, 2 and 1.
  return dropGoalCountAll >= 1 && dropGoalCountAll <= 3 ? dropGoalCountAll : 0;
}

void Drops::OnColEnterDropBall(Ball& ball) {
  BoardState& board = well.board;
  if (ball.IsDead()) return;
  // A covered drop stays in play and is only listed, once, as lying on the floor.
  if (ball.isCoverDrop) {
    if (!Contains(board.seedDropList, ball)) board.seedDropList.push_back(&ball);
    return;
  }
  Remove(board.seedBallList, ball);
  Remove(board.seedDropList, ball);
  well.spawner.KillBall(ball);
  AudioManager::GetInstance()->PlaySeedSE();
  well.profile.AddScore(DataMaster::dropScore);
  well.spawner.DestroyBall(ball);
  const Sprite& picture = ResourceManager::seedBallReleaseSprites[ball.DropTypeIndex()];
  well.screen.ShowReleaseEffect(ball, {.spritePick = &picture});
  well.goals.ChangeGoalCount(GoalType::Drop, 1);
  well.goals.CheckCompleteAll();

  if (dropCoverGoalCountAll > 0) {
    CreateDropBall(true);
  } else if (dropGoalCountAll > 0) {
    CreateDropBall(false);
  }
}

void Drops::OnColExitDropBall(Ball& ball) { Remove(well.board.seedDropList, ball); }

}  // namespace dw
