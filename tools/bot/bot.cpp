#include "bot/bot.h"

#include "bot/planner.h"
#include "driver/headless_game.h"
#include "hud/ui_manager.h"
#include "platform/physics.h"
#include "rules/game_master.h"
#include "tutorials/tutorial_view.h"

namespace dw {
namespace {

// A person's pace, in seconds. Only a clock makes the first three matter, so only then are they
// spent.
constexpr float thinkSeconds = 1.4f;
constexpr float comboThinkSeconds = 1.0f;
constexpr float drawSecondsPerPiece = 0.13f;
constexpr float glanceSeconds = 0.1f;
constexpr float readSeconds = 1.2f;
constexpr float settleSeconds = 5;
// How long it looks for a move before it shakes unasked, which may cost a turn.
constexpr float patienceSeconds = 5;
constexpr float hurriedPatienceSeconds = 2;
// After so many shakes in vain it stops waiting for free ones, and spends its turns.
constexpr int mostPatientShakes = 5;

constexpr float calmSpeed = 0.35f;  // World units a second.

}  // namespace

Bot::Bot(HeadlessGame& game)
    : game(game), master(*GameMaster::GetInstance()), ui(*UIManager::GetInstance()) {}

Bot::Deed Bot::Act() {
  if (TapLessonButton()) return Deed::Nothing;
  if (ui.tutorial.hand.IsTapping()) return FollowHand();
  if (IsFreePlay()) return Move();
  idleSince = game.Seconds();
  if (master.board.IsTakingInput() && ui.tutorial.hand.IsShown()) return FollowLesson();
  game.Run(glanceSeconds);
  return Deed::Nothing;
}

bool Bot::IsFreePlay() const { return master.board.IsTakingInput() && !master.IsTutorialMission(); }

bool Bot::TapIfShown(const Control& button) {
  return button.IsShown() && game.Tap(button, readSeconds);
}

bool Bot::TapLessonButton() {
  const bool asksForShake =
      master.IsTutorialMission() && ui.shake.objForceButtonHandEffect.IsShown();
  const bool hasTapped = TapIfShown(ui.tutorial.understoodButton) ||
                         TapIfShown(ui.tutorial.focusBox.objTutoboxButton) ||
                         (asksForShake && TapIfShown(ui.shake.buttonForce));
  // The lesson may have more to say.
  if (hasTapped) game.Run(readSeconds);
  return hasTapped;
}

Bot::Deed Bot::FollowHand() {
  game.Run(readSeconds);
  if (!ui.tutorial.hand.IsTapping()) return Deed::Nothing;
  game.Press(ui.tutorial.hand.CanvasPosition());
  game.Run(glanceSeconds);
  game.Lift();
  game.Run(glanceSeconds);
  return Deed::Bomb;
}

Bot::Deed Bot::FollowLesson() {
  WaitForCalm();
  const Deed deed = Play(PlanLessonStroke(master.well), 0);
  game.Run(readSeconds);
  return deed;
}

Bot::Deed Bot::Move() {
  const bool isTimed = master.board.limitType == LimitType::Time;
  const bool keepsCombo =
      !master.goals.IsClear(GoalType::Combo) || master.board.rankGameType == RankGameType::Combo;
  isTimed ? game.Run(keepsCombo ? comboThinkSeconds : thinkSeconds) : WaitForCalm();
  if (!IsFreePlay()) return Deed::Nothing;
  const BallList move = PlanMove(master.well, isTimed);
  if (move.empty()) return ShakeWhenDue(isTimed);
  shakesInVain = 0;
  const Deed deed = Play(move, isTimed ? drawSecondsPerPiece : 0);
  idleSince = game.Seconds();
  return deed;
}

Bot::Deed Bot::Play(const BallList& pieces, float secondsPerPiece) {
  if (pieces.empty()) return Deed::Nothing;
  const int scoreBefore = master.well.profile.Score();
  Draw(pieces, secondsPerPiece);
  if (pieces.size() == 1) return Deed::Bomb;
  return master.well.profile.Score() != scoreBefore ? Deed::Chain : Deed::Nothing;
}

void Bot::Draw(const BallList& pieces, float secondsPerPiece) {
  const std::vector<Handle<Ball>> path(pieces.begin(), pieces.end());
  game.Press(Screen::WorldToCanvas(path.front()->Pos()));
  for (std::size_t i = 1; i < path.size(); ++i) {
    game.Run(secondsPerPiece);
    // Stops where the stroke did not take.
    if (!path[i - 1] || !path[i - 1]->IsMarked() || !path[i]) break;
    game.MoveTo(Screen::WorldToCanvas(path[i]->Pos()));
  }
  game.Lift();
}

Bot::Deed Bot::ShakeWhenDue(bool isTimed) {
  const bool isFree = ui.shake.IsActivedForceButtonEffect();
  const float patience = isTimed ? hurriedPatienceSeconds : patienceSeconds;
  // An all-clear stage that no shake can save ends by itself.
  const bool isPointless =
      !master.goals.IsClear(GoalType::ClearAllStar) && master.well.hint.IsEndAllClearMission();
  const bool isPatient = shakesInVain < mostPatientShakes && game.Seconds() - idleSince < patience;
  if (!isFree && (isPointless || isPatient)) {
    game.Run(readSeconds);
    return Deed::Nothing;
  }
  if (isFree) ++shakesInVain;
  const bool hasShaken = TapIfShown(ui.shake.buttonForce);
  game.Run(readSeconds);
  idleSince = game.Seconds();
  // While it waited for calm, the next shake would become free again.
  if (hasShaken && isFree && shakesInVain > mostPatientShakes) return ShakeWhenDue(isTimed);
  return hasShaken && !isFree ? Deed::Shake : Deed::Nothing;
}

void Bot::WaitForCalm() {
  const double end = game.Seconds() + settleSeconds;
  // Twice in a row, since a piece that has only begun to fall is slow too.
  for (int calmLooks = 0; calmLooks < 2 && game.Seconds() < end;) {
    game.Run(glanceSeconds);
    calmLooks = IsCalm() ? calmLooks + 1 : 0;
  }
}

bool Bot::IsCalm() const {
  const BoardState& board = master.board;
  bool isCalm = !board.isDestroyPlaying && !board.isBombPlaying;
  board.ForEachPiece([&](const Ball& piece) {
    isCalm = isCalm && !piece.IsDead() && Length(piece.Rigid().Velocity()) < calmSpeed;
  });
  return isCalm || board.isStageClear;
}

}  // namespace dw
