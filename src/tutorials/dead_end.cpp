/*
 * Decides whether the stroke that a lesson asks for can still be drawn. FindAcceptedStroke
 * searches depth first: MayAdd rules on the next piece, and Complete tries pieces and takes them
 * back. DeadEndWatch starts that search only once the pieces lie still.
 */
#include "tutorials/dead_end.h"

#include <algorithm>

#include "board/ball.h"
#include "board/lesson_rules.h"
#include "board/stroke.h"

namespace dw {
namespace {

constexpr float restTolerance = 0.005f;  // World units between two looks.

bool MayAdd(TutorialStep step, const BallList& stroke, const Ball& next) {
  if (stroke.empty()) return LessonRules::MayStartStroke(step, next);
  return !Contains(stroke, next) && Stroke::MayFollow(stroke, next) &&
         Distance(stroke.back()->Pos(), next.Pos()) <= DataMaster::connectDistanceCol &&
         LessonRules::MayExtendStroke(step, next);
}

// Grows the stroke until it is accepted, or leaves it as it was.
bool Complete(TutorialStep step, const BallList& pieces, BallList& stroke) {
  if (CountLinkable(stroke) >= DataMaster::matchSuccessCount &&
      LessonRules::JudgeChain(step, stroke) == LessonRules::ChainVerdict::Passed) {
    return true;
  }
  for (Ball* next : pieces) {
    if (next->IsDead() || !MayAdd(step, stroke, *next)) continue;
    stroke.push_back(next);
    if (Complete(step, pieces, stroke)) return true;
    stroke.pop_back();
  }
  return false;
}

}  // namespace

BallList FindAcceptedStroke(TutorialStep step, const BallList& pieces) {
  BallList stroke;
  Complete(step, pieces, stroke);
  return stroke;
}

bool DeadEndWatch::IsDeadEnd(TutorialStep step, const BallList& pieces) {
  std::vector<Vec2> positions;
  for (const Ball* piece : pieces) positions.push_back(piece->Pos());
  const auto isStill = [](Vec2 a, Vec2 b) { return Distance(a, b) < restTolerance; };
  // The first look finds rest only in an empty list, as nothing is remembered yet. Pieces are
  // compared by their place in the list, and a changed count means movement. The search can try
  // very many orders, so the `&&` below spares it while anything moves.
  const bool isAtRest = std::ranges::equal(positions, lastPositions, isStill);
  lastPositions = std::move(positions);
  return isAtRest && FindAcceptedStroke(step, pieces).empty();
}

}  // namespace dw
