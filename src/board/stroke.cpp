/*
 * Turns the finger's position into a stroke, one call of CheckTouchInput at a time. The piece
 * under the finger goes through Touch and Act to a bomb, an item, Begin, Extend or StepBack; Hold
 * follows while the finger stays down, and Release hands a long enough stroke to the chain. The
 * stroke is the board's checkList in drawing order, which the match finder reads too. Marks, glow,
 * gauge and the previews of boss and block hits are brought up to date whenever that list grows or
 * shrinks by a ball.
 */
#include "board/stroke.h"

#include "board/lesson_rules.h"
#include "board/well.h"
#include "data/audio_manager.h"

namespace dw {
namespace {

bool IsSaucer(const Ball* ball) { return ball->BallType() == BallType::UFO; }

bool IsLinkable(const Ball& ball) {
  return ball.IsColorBall() || ball.BallType() == BallType::Link || IsSaucer(&ball);
}

bool IsLongEnoughToHit(const BallList& stroke) {
  return std::ssize(stroke) >= DataMaster::matchSuccessCount;
}

}  // namespace

// Judges the kind and colour of the next piece only; Extend checks the distance. The stroke must
// not be empty, since its last ball is read at once.
bool Stroke::MayFollow(const BallList& stroke, const Ball& next) {
  const Ball& last = *stroke.back();
  if (!IsLinkable(next)) return false;
  if (last.IsPlainLink()) return !next.isReaperBall;
  if (next.IsPlainLink()) return !last.isReaperBall;
  if (next.isReaperBall) return next.IsLockedIn(MatchColor(last));

  const BallType color = MatchColor(next);
  // Past a reaper the stroke must keep its first colour: red, reaper, blue is refused even if the
  // reaper is locked in blue as well.
  if (last.isReaperBall) return last.IsLockedIn(color) && BeganIn(stroke, color);
  if (MatchColor(last) != color) return false;
  // A link lets a stroke change colour, but a saucer met from a ball must match the beginning:
  // red, link, blue is fine, while a blue saucer after that is not.
  const bool entersSaucer = IsSaucer(&next) && !IsSaucer(&last);
  return !entersSaucer || BeganIn(stroke, color);
}

void Stroke::Init() {
  findMatchDelay = regroupSteps;
  Abandon();
}

void Stroke::CheckTouchInput() {
  BoardState& board = well.board;
  // Comes first, so that no later step extends, unwinds or releases a stroke that still holds dead
  // balls.
  DropLostBalls();
  const std::optional<Vec2> point = well.TouchPoint();
  if (!point) {
    if (board.isTouched) Release();
    return;
  }
  // The exchange is false only in the first step of a touch, which is when the targets of the last
  // stroke are forgotten.
  if (!std::exchange(board.isTouched, true)) board.isTargetBoss = board.isTargetUFO = false;
  if (Ball* ball = well.BallAt(*point)) {
    board.touchBall = ball;
    well.hint.HoldOff();
    if (!Touch(*ball)) return;
  }
  // Touch may have used an item, and OnUsedItem then ends the touch, so the flag is read again.
  if (board.isTouched) Hold();
}

// A blast or spreading ice can take a ball from under the finger.
void Stroke::DropLostBalls() {
  BallList& stroke = well.board.checkList;
  if (stroke.empty()) return;
  std::erase_if(stroke, [](const Ball* ball) { return ball->IsDead() || !ball->IsMarked(); });
  if (!stroke.empty()) return;
  UnMarkAll();
  EnableCheckCol();
}

bool Stroke::Touch(Ball& ball) {
  BoardState& board = well.board;
  // While a bomb is held, the touch acts on no other piece. Sliding off it cancels the pick,
  // except in a lesson.
  if (!board.bombList.empty()) {
    Ball* held = board.lastCheckBall;
    const bool slidOff = held && held != &ball && held->BallType() == BallType::Bomb;
    if (slidOff && !board.isTutorialMission) well.bombs.CancelPick(*held);
    return true;
  }
  if (!Act(ball)) return false;
  // An accepted touch drops the selection, even one on a block or bomb. A refused one returns
  // earlier, so an item that did not suit the piece can be tried on another.
  if (!board.isTutorialMission) well.items.CancelUseItem();
  return true;
}

bool Stroke::Act(Ball& ball) {
  const bool hasItem = well.items.IsUseItemMode();
  if (ball.BallType() == BallType::Rock) {
    well.items.UseOnBlock(ball);
  } else if (ball.BallType() == BallType::Bomb) {
    hasItem ? well.items.UseOnBomb(ball) : well.bombs.Pick(ball);
  } else if (ball.IsMarked()) {
    // Tested before IsLinkable, because the stroke's own balls are linkable too and would be
    // offered to Extend again.
    StepBack(ball);
  } else if (IsLinkable(ball)) {
    if (!well.board.checkList.empty()) return Extend(ball);
    return hasItem ? well.items.UseOn(ball) : Begin(ball);
  }
  return true;
}

bool Stroke::Begin(Ball& ball) {
  BoardState& board = well.board;
  if (board.isTutorialMission && !LessonRules::MayStartStroke(board.tutorialStep, ball)) {
    return false;
  }
  board.lastCheckBall = &ball;
  Append(ball);
  well.screen.SetActiveForceButtonEffect(false);
  return true;
}

bool Stroke::Extend(Ball& ball) {
  BoardState& board = well.board;
  board.lastCheckBall = board.checkList.back();
  const float step = Distance(board.lastCheckBall->Pos(), ball.Pos());
  // A piece that cannot follow is ignored and the touch goes on as usual. Only a lesson's refusal
  // answers false, which makes CheckTouchInput skip Hold.
  if (!MayFollow(board.checkList, ball) || step > DataMaster::connectDistanceCol) return true;
  if (board.isTutorialMission && !LessonRules::MayExtendStroke(board.tutorialStep, ball)) {
    return false;
  }
  AudioManager::GetInstance()->PlayLineSE();
  Append(ball);
  return true;
}

// Other colours stop answering the finger, which makes the stroke forgiving to draw.
void Stroke::Append(Ball& ball) {
  // Added first, since MarkBall and the previews work from the list with the new ball in it.
  well.board.checkList.push_back(&ball);
  if (ball.IsColorBall()) DisableCheckCol(ball.BallType());
  // Any colour may follow a link, so the balls switched off earlier must answer again.
  if (ball.BallType() == BallType::Link) EnableCheckCol();
  MarkBall(ball);
  RefreshPreviews();
}

// One ball per step, so a finger that rests on an earlier ball unwinds the stroke to it.
void Stroke::StepBack(const Ball& touched) {
  BallList& stroke = well.board.checkList;
  // The first ball is never unwound; only lifting the finger or losing the ball ends the stroke.
  if (stroke.size() < 2) return;
  Ball& last = *stroke.back();
  well.board.lastCheckBall = &last;
  if (&last == &touched) return;
  UnMarkBall(last);
  stroke.pop_back();
  // Runs after the pop, so that the count and the gauge describe the shortened stroke.
  FocusBall(*stroke.back());
  if (stroke.back()->BallType() == BallType::Link) EnableCheckCol();
  RefreshPreviews();
}

void Stroke::Hold() {
  Ball* ball = well.board.touchBall;
  if (!ball) return;
  if (ball->BallType() == BallType::Bomb) {
    well.bombs.ShowBombArea();
  } else if (ball->IsColorBall() && ball->IsMarked() && !ball->IsDead() && --findMatchDelay <= 0) {
    // The pile can shift under a resting finger, so the group is searched anew, but only once in
    // regroupSteps passes to spare the fill.
    findMatchDelay = regroupSteps;
    HideAllUnCheckedGlowBall();
    well.matches.FindMatchBalls(*ball, true);
  }
}

void Stroke::Release() {
  BoardState& board = well.board;
  board.isTouched = false;
  const bool firesBomb = !board.isBombPlaying && !board.bombList.empty();
  if (firesBomb) well.Start(well.bombs.BombPlay());
  well.hint.ResetFindMatchWaitTime(firesBomb);
  // Must come before UnMarkAll, which empties checkList.
  if (CountLinkable(board.checkList) >= DataMaster::matchSuccessCount) well.chain.MatchCheck();
  if (!board.checkList.empty()) UnMarkAll();
  EnableCheckCol();
  well.scene.SetSelectBlack(false);
}

// Ends the touch without its effects: a held bomb is put back rather than fired, and no chain is
// judged.
void Stroke::Abandon() {
  BoardState& board = well.board;
  Ball* held = board.lastCheckBall;
  if (held && Contains(board.bombList, *held)) well.bombs.CancelPick(*held);
  board.isTouched = false;
  UnMarkAll();
  EnableCheckCol();
  well.scene.SetSelectBlack(false);
}

// Leaves the touch colliders as they are; each caller follows it with EnableCheckCol.
void Stroke::UnMarkAll() {
  BoardState& board = well.board;
  for (Ball* ball : board.checkList) UnMarkBall(*ball);
  well.HideAllGlowBall();
  board.recommandList.clear();
  board.checkList.clear();
  well.screen.HideChainUI();
  HideStrokeDisplays();
}

void Stroke::MarkBall(Ball& ball) {
  const BallList& stroke = well.board.checkList;
  well.scene.SetSelectBlack(true);
  UnFocusAllCheckedBall();
  FocusBall(ball);
  // Append has already added the ball, so the size is its place counted from 1. The third ball
  // gets 3, and its line goes to index 1, the second.
  ball.MarkBall(static_cast<int>(stroke.size()));
  if (stroke.size() >= 2) ball.DrawLine(*stroke[stroke.size() - 2]);
}

void Stroke::FocusBall(Ball& ball) {
  // The old glow goes off first, because FindMatchBalls replaces recommandList and its former
  // members could not be found afterwards.
  HideAllUnCheckedGlowBall();
  ball.SizeUp();
  well.matches.FindMatchBalls(ball, true);
  const int count = CountClearing(well.board.checkList);
  well.screen.ShowChainUI(count, ball.Pos());
  well.screen.SetBombBornExpect(count, ball.Pos());
  ShowLinkGauge(count);
}

void Stroke::UnMarkBall(Ball& ball) {
  UnFocusBall(ball);
  ball.UnMarkBall();
}

void Stroke::UnFocusAllCheckedBall() {
  for (Ball* ball : well.board.checkList) UnFocusBall(*ball);
}

void Stroke::UnFocusBall(Ball& ball) {
  ball.SizeDefalut();
  HideStrokeDisplays();
}

void Stroke::HideStrokeDisplays() {
  well.screen.HideBornBomb();
  well.screen.ResetOverLinkGauge();
}

// The gauge fills toward the long-link goal or, in a ranked game, toward a new record.
void Stroke::ShowLinkGauge(int count) {
  const BoardState& board = well.board;
  if (!well.goals.IsClear(GoalType::Over)) {
    well.screen.SetOverLinkGauge(count, board.overCountLine);
  } else if (board.IsRankedByLink()) {
    const int best = board.maxLinkCount;
    // With a record of 7 the gauge is full at 8; with none yet, the shortest valid chain fills it.
    well.screen.SetOverLinkGauge(count, best > 0 ? best + 1 : DataMaster::matchSuccessCount);
  }
}

void Stroke::HideAllUnCheckedGlowBall() {
  const BoardState& board = well.board;
  for (Ball* ball : board.recommandList) {
    // Balls of the stroke and blocks about to be hit keep their glow.
    if (Contains(board.checkList, *ball) || Contains(board.rockCheckList, *ball)) continue;
    ball->HideGlowEffect(false);
  }
}

void Stroke::DisableCheckCol(BallType keptColor) {
  for (Ball* ball : well.board.ballList) {
    const BallType type = ball->BallType();
    // Relies on the order of BallType: pieces listed after Bomb go on answering the finger, while
    // bombs and other colours stop.
    if (type <= BallType::Bomb && type != keptColor) ball->DisableCheckCol();
  }
}

void Stroke::EnableCheckCol() {
  for (Ball* ball : well.board.ballList) ball->EnableCheckCol();
}

// Works the previews out again from the whole stroke, so a ball that was stepped back from leaves
// no target behind.
void Stroke::RefreshPreviews() {
  BoardState& board = well.board;
  board.isTargetUFO = std::ranges::any_of(board.checkList, IsSaucer);
  if (board.bossHp > 0) CheckAllAttackBoss();
  if (!board.rockList.empty()) CheckAllAttackRock();
}

void Stroke::CheckAllAttackBoss() {
  // Cancelled before the length test, so that a stroke cut too short also loses its preview.
  CancelAttackBoss();
  if (!IsLongEnoughToHit(well.board.checkList)) return;
  for (const Ball* ball : well.board.checkList) CheckAttackBoss(*ball);
}

void Stroke::CheckAttackBoss(const Ball& ball) {
  Ball* boss = well.board.LiveBoss();
  if (!boss || !boss->Overlaps(ball.Pos(), DataMaster::connectDistance)) return;
  well.board.isTargetBoss = true;
  boss->ShowGlowEffect(false);
}

void Stroke::CancelAttackBoss() {
  well.board.isTargetBoss = false;
  if (Ball* boss = well.board.LiveBoss()) boss->HideGlowEffect(false);
}

void Stroke::CheckAllAttackRock() {
  CancelAttackRock();
  if (!IsLongEnoughToHit(well.board.checkList)) return;
  for (const Ball* ball : well.board.checkList) CheckAttackRock(*ball);
}

void Stroke::CheckAttackRock(const Ball& ball) {
  BoardState& board = well.board;
  for (Ball* near : well.BallsNear(ball.Pos())) {
    // A block can lie near several balls of the stroke; the Contains test lists it once.
    if (near->BallType() != BallType::Rock || Contains(board.rockCheckList, *near)) continue;
    // A colour box is previewed only if its colour is the type of the stroke's first ball.
    if (near->isColorBox && near->colorBoxType != board.checkList.front()->BallType()) continue;
    board.rockCheckList.push_back(near);
    near->ShowGlowEffect(false);
  }
}

void Stroke::CancelAttackRock() {
  for (Ball* block : well.board.rockCheckList) block->HideGlowEffect(false);
  well.board.rockCheckList.clear();
}

}  // namespace dw
