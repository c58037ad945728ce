#pragma once

#include <utility>
#include <vector>

#include "data/stage_info.h"
#include "platform/sequence.h"

namespace dw {

class Ball;
class Well;

// Decides the colour of each new ball and where it enters the well, and removes and replaces
// balls. A creator answers null when the pool is empty.
class Spawner {
 public:
  explicit Spawner(Well& well) : well(well) {}

  // At the start of each mission step, before the weights are set.
  void Reset();
  // Builds the colour tables from the step's record.
  void SetBallTypePercent();

  // `isFirstSet` takes the colour that the opening still owes most, instead of drawing one.
  BallType GetRandomBallType(bool isFirstSet, BallType denyType = BallType::End);
  // The colours of a full well, in the shares that the weights ask for.
  std::vector<BallType> PlanColors();

  // These three leave it to the caller to list the ball.
  Ball* CreateTypeBall(BallType ballType);
  Ball* CreateRandomBall(bool isFirstSet);
  Ball* CreateLinkBall();

  // Creates a ball of this colour and lists it.
  Ball* AddTypeBall(BallType ballType);
  void CreateNormalBalls(int ballCount);
  Sequence AddBalls(int count);
  // Gives every covered ball a colour other than its own.
  void CheckChangeBall();

  void KillBall(Ball& ball);
  void DestroyBall(Ball& ball);
  void RebornBall(Ball& ball);

  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Draw(n)], list[n - 1]);
  }

  int totalBallCount = 0;  // balls in a full well

 private:
  int Draw(int count);
  void SetBallCreatePos(Ball& ball);
  void Launch(Ball& ball, BallType ballType);
  Ball* List(Ball* ball);

  Well& well;
  PerColor<int> ballTypePerList{};  // cumulative weights
  PerColor<int> ballTypeNumList{};  // balls of each colour that the opening still owes
  int ballTypePerSum = 0;
  BallType lastBallType = BallType::Yellow;
  int ballCreateCount = 1;  // the next of the hundred spawn positions
};

}  // namespace dw
