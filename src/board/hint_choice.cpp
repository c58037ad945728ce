/*
 * Keeps the best ball to hint at while Hint::FindBestGroup offers it one group after another. The
 * largest group leads until one serves the most pressing open goal. That one takes over even if it
 * is smaller, and from then on only a larger group serving the same need can replace it.
 */
#include "board/hint_choice.h"

#include "board/well.h"

namespace dw {

using enum DataMaster::GoalType;

bool HintChoice::IsOutranked(const Ball& ball) const {
  // A colour need is judged by the ball alone, so the empty group is enough and the caller is
  // spared a search.
  return served == Need::Color && !Serves(Need::Color, ball, {});
}

bool HintChoice::Consider(Ball& ball, const BallList& group) {
  if (served != Need::None && !Serves(served, ball, group)) return false;
  const int count = CountLinkable(group);
  // True asks the caller to wait a frame, even though this group is too small to be kept.
  if (count < DataMaster::matchSuccessCount) return true;

  const Need need = MostImportant();
  const bool isFirstToServe = served == Need::None && Serves(need, ball, group);
  if (isFirstToServe) served = need;
  if (isFirstToServe || count > findBallsCountTemp) {
    findBallsCountTemp = count;
    matchKeyBall = Handle<Ball>(&ball);
  }
  return true;
}

HintChoice::Need HintChoice::MostImportant() const {
  // The order of these tests is the ranking.
  if (IsAnyOpen({Star})) return Need::Color;
  if (IsAnyOpen({Jelly, SpiderWeb, Frog})) return Need::Cover;
  if (IsAnyOpen({UFO, Jail, TimeBomb})) return Need::Saucer;
  if (IsAnyOpen({Rock, Bat, Ghost, Ice, GoldKey})) return Need::Block;
  return Need::None;
}

// Need::None is served by nothing, which leaves size alone to decide in Consider.
bool HintChoice::Serves(Need need, const Ball& ball, const BallList& group) const {
  if (need == Need::Color) return well.goals.LeftCount(Star, Index(ball.BallType())) > 0;
  return std::ranges::any_of(group, [&](const Ball* member) {
    switch (need) {
      case Need::Cover: return member->IsColorBall() && member->Hp() > 0;
      case Need::Saucer: return IsWantedSaucer(*member);
      case Need::Block: return well.matches.IsAttackRock(*member);
      default: return false;
    }
  });
}

bool HintChoice::IsWantedSaucer(const Ball& ball) const {
  if (ball.BallType() != BallType::UFO) return false;
  return (ball.Hp() > 0 && IsAnyOpen({UFO})) || (ball.lockCount > 0 && IsAnyOpen({Jail})) ||
         (ball.timeCount > 0 && IsAnyOpen({TimeBomb}));
}

bool HintChoice::IsAnyOpen(std::initializer_list<GoalType> goals) const {
  return std::ranges::any_of(goals, [this](GoalType goal) { return !well.goals.IsClear(goal); });
}

}  // namespace dw
