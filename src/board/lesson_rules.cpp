/*
 * Answers what a guided step allows by looking the step up in two constant tables: one limits the
 * balls that a stroke may take, the other says what the finished chain must hold. A step without a
 * row leaves strokes and chains free, whereas items are refused at each step that MayUseItem does
 * not name. Nothing here keeps state or changes the board; callers act on the answers.
 */
#include "board/lesson_rules.h"

#include <algorithm>
#include <array>

#include "board/ball.h"

namespace dw::LessonRules {
namespace {

using enum TutorialStep;

// This and IsNoPiece are the defaults of the two tables: a row that names no predicate demands no
// special piece and admits none beyond its numbers.
bool IsAnyPiece(const Ball&) { return true; }
bool IsNoPiece(const Ball&) { return false; }
bool IsSaucer(const Ball& ball) { return ball.BallType() == BallType::UFO; }
bool IsFirstSaucer(const Ball& ball) { return IsSaucer(ball) && ball.ufoIndex == 0; }
bool IsFirstJail(const Ball& ball) { return IsFirstSaucer(ball) && ball.lockCount > 0; }
bool IsReaper(const Ball& ball) { return ball.isReaperBall; }
// The ball that lies on the right end of the bottom row.
bool IsBall15(const Ball& ball) { return ball.BallNum() == 15; }

// A guided link takes the balls numbered `first` to `last`, and the pieces that pass `alsoTakes`.
struct StrokeLimit {
  TutorialStep step;
  // When false, the stroke may begin on any ball and the limit holds from the second one on.
  bool limitsFirstBall;
  int first;
  int last;
  bool (*alsoTakes)(const Ball&) = IsNoPiece;

  // Both ends are included: FirstLink takes balls 2, 3 and 4, but not 5.
  bool Takes(const Ball& ball) const {
    return (ball.BallNum() >= first && ball.BallNum() <= last) || alsoTakes(ball);
  }
};

constexpr std::array strokeLimits{
    StrokeLimit{FirstLink, true, 2, 4},
    StrokeLimit{FirstLinkDone, true, 2, 8},
    StrokeLimit{SaucerLink, true, 2, 7, IsFirstSaucer},
    StrokeLimit{BombLink, false, 2, 8},
    StrokeLimit{BombLinkDone, false, 2, 8},
    StrokeLimit{WebLink, false, 2, 4},
    StrokeLimit{JailLink, false, 3, 5, IsFirstJail},
    StrokeLimit{ReaperLink, false, 16, 22, IsReaper},
    StrokeLimit{CrossBombLink, false, 2, 8, IsBall15},
};

// The chain that a step asks for: so many counting balls, and a piece that passes `mustHold`.
struct ChainDemand {
  TutorialStep step;
  int length;
  bool (*mustHold)(const Ball&) = IsAnyPiece;
};

// Each length has to be reachable within the step's row in strokeLimits. CrossBombLink asks for 8,
// which takes the seven balls 2 to 8 and ball 15 as well.
constexpr std::array chainDemands{
    ChainDemand{RainbowLink, 6},
    ChainDemand{SaucerDemoLink, 3, IsSaucer},
    ChainDemand{SaucerDemoLinked, 4, IsSaucer},
    ChainDemand{BossDemoLink, 7},
    ChainDemand{FirstLink, 3},
    ChainDemand{FirstLinkDone, 6},
    ChainDemand{SaucerLink, 6, IsSaucer},
    ChainDemand{BombLink, 6},
    ChainDemand{BombLinkDone, 6},
    ChainDemand{WebLink, 3},
    ChainDemand{JailLink, 3, IsSaucer},
    ChainDemand{ReaperLink, 3, IsReaper},
    ChainDemand{CrossBombLink, 8},
};

// The first row with the step wins, so a second row for it would be ignored. The pointer leads
// into a constant table and stays valid; null means that the step has no rule.
template <class Row, std::size_t size>
const Row* RowOf(const std::array<Row, size>& table, TutorialStep step) {
  const auto row = std::ranges::find(table, step, &Row::step);
  return row == table.end() ? nullptr : &*row;
}

}  // namespace

bool MayStartStroke(TutorialStep step, const Ball& ball) {
  const StrokeLimit* limit = RowOf(strokeLimits, step);
  return !limit || !limit->limitsFirstBall || limit->Takes(ball);
}

bool MayExtendStroke(TutorialStep step, const Ball& ball) {
  const StrokeLimit* limit = RowOf(strokeLimits, step);
  return !limit || limit->Takes(ball);
}

bool MayUseItem(TutorialStep step, ItemType item, const Ball& ball) {
  if (!ball.IsBareColorBall()) return false;
  switch (item) {
    case ItemType::Hammer:
    case ItemType::Pallette: return step == BreakItemTarget;
    case ItemType::Rainbow: return step == RainbowTarget && ball.BallType() == BallType::White;
    // The items left are those that Items::UseOn turns into bombs.
    default: return step == BombItemTarget;
  }
}

// Length and piece must both fit: a SaucerLink stroke of six counting balls without a saucer is
// refused. An empty stroke is refused too wherever the step has a demand.
ChainVerdict JudgeChain(TutorialStep step, std::span<Ball* const> stroke) {
  const ChainDemand* demand = RowOf(chainDemands, step);
  if (!demand) return ChainVerdict::Free;
  const bool isLongEnough = std::ranges::count_if(stroke, &Ball::IsCounting) >= demand->length;
  const bool holdsPiece =
      std::ranges::any_of(stroke, [&](const Ball* ball) { return demand->mustHold(*ball); });
  return isLongEnough && holdsPiece ? ChainVerdict::Passed : ChainVerdict::Refused;
}

// The two ranges rest on the order of TutorialStep, so a step inserted between their ends counts
// as awaiting a blast.
bool AwaitsBlast(TutorialStep step) {
  return step == BreakItemBlast || step == BombItemBlast || step == BoxBomb ||
         (step >= SaucerDemoBomb1 && step <= SaucerDemoBomb3) ||
         (step >= BossDemoBomb1 && step <= BossDemoLastBlast);
}

bool ChainsMakeBombs(int stageNum) {
  constexpr std::array stages{1, 5, 10, 11, 16};
  return std::ranges::find(stages, stageNum) != stages.end();
}

}  // namespace dw::LessonRules
