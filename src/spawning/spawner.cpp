/*
 * Picks colours, launches balls from the pool and keeps count of what the opening still owes.
 * SetBallTypePercent fills two tables: running sums of the weights for random draws, and the
 * number of balls owed per colour for the first set. Reset must come before it, because the sum is
 * added to and not cleared there. Creating a random ball takes one off the owed count of its
 * colour, and destroying a colour ball gives one back.
 */
#include "spawning/spawner.h"

#include <algorithm>
#include <cmath>

#include "board/well.h"

namespace dw {
namespace {

constexpr int normalWeight = 200;
constexpr float failBoost = 1.3f;
// A draw that lands in this margin above the weights repeats the last colour, which makes runs.
constexpr int repeatMargin = 50;

// Balls enter on a rising staircase, so that they land in the order they were made.
constexpr int spawnPositionCount = 100;
constexpr int spawnColumnCount = 7;
constexpr Vec2 linkEntry{0, 4};
constexpr float addBallInterval = 0.05f;

// The index counts from 1: index 1 enters at x = -2.35, y = 4, and index 8 is back in that column
// at about y = 4.59.
Vec2 SpawnPosition(int index) {
  const int step = index - 1;
  return {static_cast<float>(step % spawnColumnCount) * 0.78f - 2.35f,
          static_cast<float>(step) * 0.125f * 0.67f + 4.0f};
}

// After this many failures, the colours that a stage favours fall more often still.
int FailsBeforeBoost(int stageNum) { return stageNum < 100 ? 1 : stageNum <= 300 ? 5 : 10; }

int RoundHalfToEven(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

void Spawner::Reset() {
  totalBallCount = 0;
  ballTypePerSum = 0;
  // This is the colour that a repeat gives before any other has been chosen.
  lastBallType = BallType::Yellow;
  ballCreateCount = 1;
}

void Spawner::SetBallTypePercent() {
  const BoardState& board = well.board;
  totalBallCount = well.stage().ballCount;
  PerColor<int> weights = well.stage().starPers;
  if (board.IsRanked()) weights.fill(normalWeight);

  const auto presentCount = DataMaster::colorCount - std::ranges::count(weights, 0);
  const float share = 1 / static_cast<float>(normalWeight * presentCount);
  const bool isBoosted = board.failCount >= FailsBeforeBoost(board.stageNum);
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    int weight = weights[color];
    if (isBoosted && weight > normalWeight) weight = RoundHalfToEven(failBoost * weight);
    // With four colours at 200, one at 0 and 40 balls, each present colour is owed 200 * 40 / 800
    // = 10; a weight of 300 would give 15. The total can therefore differ from the size of the
    // well.
    ballTypeNumList[color] = RoundHalfToEven(share * static_cast<float>(weight * totalBallCount));
    // Weights {200, 0, 200} give sums 200, 200, 400. A colour of weight 0 repeats the sum before
    // it, so a search for the first sum that reaches the draw passes it over.
    ballTypePerList[color] = ballTypePerSum += weight;
  }
}

BallType Spawner::GetRandomBallType(bool isFirstSet, BallType denyType) {
  if (well.board.isDebugMode) return lastBallType;
  if (isFirstSet) {
    // On a tie the lower colour wins, and when nothing is owed any more the last colour repeats.
    const auto most = std::ranges::max_element(ballTypeNumList);
    if (*most > 0) lastBallType = static_cast<BallType>(most - ballTypeNumList.begin());
    return lastBallType;
  }
  while (true) {
    // The draw starts at 1 so that a leading sum of 0 is never reached. With a sum of 800 it runs
    // to 850, and 801 to 850 find no colour.
    const int draw = 1 + Draw(ballTypePerSum + repeatMargin);
    const auto found = std::ranges::find_if(ballTypePerList, [=](int sum) { return sum >= draw; });
    if (found == ballTypePerList.end()) return lastBallType;
    const auto color = static_cast<BallType>(found - ballTypePerList.begin());
    if (color != denyType) return lastBallType = color;
  }
}

std::vector<BallType> Spawner::PlanColors() {
  std::vector<BallType> colors(std::max(totalBallCount, 0));
  for (BallType& color : colors) {
    color = GetRandomBallType(true);
    --ballTypeNumList[Index(color)];
  }
  return colors;
}

Ball* Spawner::CreateTypeBall(BallType ballType) {
  Ball* ball = well.ballPool.Pop();
  if (ball) Launch(*ball, ballType);
  return ball;
}

Ball* Spawner::CreateRandomBall(bool isFirstSet) {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  // Chosen only once a ball is at hand, so an empty pool costs neither a draw nor an owed colour.
  const BallType color = GetRandomBallType(isFirstSet);
  --ballTypeNumList[Index(color)];
  Launch(*ball, color);
  return ball;
}

Ball* Spawner::CreateLinkBall() {
  Ball* ball = well.ballPool.Pop();
  if (!ball) return nullptr;
  ball->MoveTo(linkEntry);
  ball->InitLink();
  return ball;
}

Ball* Spawner::AddTypeBall(BallType ballType) { return List(CreateTypeBall(ballType)); }

void Spawner::CreateNormalBalls(int ballCount) {
  for (int i = 0; i < ballCount; ++i) AddTypeBall(GetRandomBallType(false));
}

Sequence Spawner::AddBalls(int count) {
  for (int i = 0; i < count; ++i) {
    List(CreateRandomBall(false));
    co_await Seconds(addBallInterval);
  }
}

void Spawner::CheckChangeBall() {
  for (Ball* ball : well.board.ballList) {
    if (ball->IsColorBall() && ball->Hp() > 0) {
      ball->ChangeBallType(GetRandomBallType(false, ball->BallType()));
    }
  }
}

void Spawner::KillBall(Ball& ball) { ball.Dead(); }

void Spawner::DestroyBall(Ball& ball) {
  // The colour has to be read before the ball is destroyed.
  if (ball.IsColorBall()) ++ballTypeNumList[Index(ball.BallType())];
  ball.DestroyBall();
}

void Spawner::RebornBall(Ball& ball) {
  DestroyBall(ball);
  List(CreateRandomBall(false));
}

int Spawner::Draw(int count) { return well.board.rand.Next(count); }

void Spawner::SetBallCreatePos(Ball& ball) {
  ball.MoveTo(SpawnPosition(ballCreateCount));
  ballCreateCount = ballCreateCount % spawnPositionCount + 1;
}

void Spawner::Launch(Ball& ball, BallType ballType) {
  SetBallCreatePos(ball);
  // The count has already moved on, so the ball from position 1 gets number 2. Sectors and the
  // lesson boards rely on this numbering, so the two steps must keep their order.
  ball.InitBall(ballType, ballCreateCount);
}

Ball* Spawner::List(Ball* ball) {
  if (ball) well.board.ballList.push_back(ball);
  return ball;
}

}  // namespace dw
