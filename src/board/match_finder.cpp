/*
 * Collects groups by a recursive fill from neighbour to neighbour, with Joins deciding each step
 * by colour and by the stroke in checkList. FindMatchBalls leaves its group in the shared
 * recommandList; IsMatchedBalls repeats the fill into a list of its own and compares sizes. The
 * free functions give a piece's colour and a chain's score.
 */
#include "board/match_finder.h"

#include "board/well.h"

namespace dw {

BallType MatchColor(const Ball& ball) {
  if (ball.IsColorBall()) return ball.BallType();
  return ball.BallType() == BallType::UFO ? ball.UFOType() : BallType::End;
}

// A reaper has several colours, so a stroke begun on one takes the colour of its second ball.
bool BeganIn(const BallList& stroke, BallType color) {
  const Ball& first = *stroke.front();
  if (!first.isReaperBall) return MatchColor(first) == color;
  return first.IsLockedIn(color) && (stroke.size() == 1 || stroke[1]->BallType() == color);
}

// Places up to matchSuccessCount earn ballScore; the next earns twice that, the one after it three
// times.
int GetBallScore(int matchIndex) {
  return DataMaster::ballScore * (1 + std::max(matchIndex - DataMaster::matchSuccessCount, 0));
}

int GetBallsScore(int matchBallCount) {
  int score = 0;
  for (int place = 1; place <= matchBallCount; ++place) score += GetBallScore(place);
  return score;
}

void MatchFinder::FindMatchBalls(Ball& ball, bool isGlowImmediately) {
  BallList& group = well.board.recommandList;
  group.clear();
  StartFindMatchBalls(ball, group);
  if (!isGlowImmediately) return;
  for (Ball* member : group) member->ShowGlowEffect(false);
}

bool MatchFinder::IsMatchedBalls(Ball& ball) const {
  BallList recommandListTemp;
  StartFindMatchBalls(ball, recommandListTemp);
  // A dead ball yields an empty group, which would equal an empty recommandList; hence the IsDead
  // test.
  return !ball.IsDead() && recommandListTemp.size() == well.board.recommandList.size();
}

bool MatchFinder::IsAttackRock(const Ball& ball) const {
  return std::ranges::any_of(well.BallsNear(ball.Pos()),
                             [](const Ball* near) { return near->BallType() == BallType::Rock; });
}

void MatchFinder::StartFindMatchBalls(Ball& ball, BallList& group) const {
  if (ball.IsDead()) return;
  // Added before the recursion, so that its neighbours find it in the group and the fill ends.
  group.push_back(&ball);
  for (Ball* neighbour : well.BallsNear(ball.Pos())) {
    if (!Joins(ball, *neighbour)) continue;
    if (Contains(group, *neighbour) || Contains(well.board.checkList, *neighbour)) continue;
    StartFindMatchBalls(*neighbour, group);
  }
}

// The test has a direction: a plain link admits what lies beside it, so a fill can pass through
// one into another colour.
bool MatchFinder::Joins(const Ball& member, const Ball& neighbour) const {
  if (member.IsPlainLink()) return true;
  if (member.isReaperBall) {
    const BallType color = MatchColor(neighbour);
    const BallList& stroke = well.board.checkList;
    return member.IsLockedIn(color) && (stroke.empty() || BeganIn(stroke, color));
  }
  const BallType color = MatchColor(member);
  // Without this, two pieces of no colour would match as End and End.
  if (color == BallType::End) return false;
  return neighbour.IsPlainLink() || neighbour.IsLockedIn(color) || MatchColor(neighbour) == color;
}

}  // namespace dw
