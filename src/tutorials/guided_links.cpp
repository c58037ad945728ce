#include <algorithm>

#include "tutorials/dead_end.h"
#include "tutorials/scripts.h"

namespace dw {
namespace {

constexpr float pollSeconds = 0.5f;
constexpr float opening = 4;  // Seconds until a fresh well has filled and settled.
constexpr int lastNumOfFloorRow = 8;
constexpr int jewelPanel = 18;
constexpr int firstStageReminder = 36;

// The pieces that a link runs through besides its colour balls.
enum class Extra { NoExtra, Saucer, Jail, TwoReapers, Ball15 };

enum class PanelLook { Picture, PictureAndText, Nothing };

struct GuidedLink {
  TutorialStep step;
  float firstWait = 0;
  int smallPanel = 0;
  PanelLook look = PanelLook::Picture;
  // The targets: the colour balls with these numbers, then the extra pieces.
  int firstNum = 0;
  int lastNum = 0;
  Extra extra = Extra::NoExtra;
  // The way of the hand, by places among the targets.
  int handFrom = 0;
  int handTo = 0;
  float handSeconds = 1.5f;
  float handDrop = 0;  // World units below the pieces.
};

using enum Extra;
using enum PanelLook;
using enum TutorialStep;

// clang-format off
constexpr GuidedLink
    //            step           wait     small panel         balls   extra       hand
    firstLink    {FirstLink,     opening, 0,  Picture,        2,  4,  NoExtra,    0, 2},
    saucerLink   {SaucerLink,    opening, 18, Picture,        2,  7,  Saucer,     6, 0, 3, 0.5f},
    webLink      {WebLink,       0,       10, PictureAndText, 2,  4,  NoExtra,    2, 0},
    jailLink     {JailLink,      0,       25, Picture,        3,  5,  Jail,       3, 0},
    reaperLink   {ReaperLink,    0,       0,  Nothing,        16, 22, TwoReapers, 1, 5},
    bombLink     {BombLink,      opening, 1,  PictureAndText, 2,  8,  NoExtra,    0, 6, 3, 0.5f},
    crossBombLink{CrossBombLink, opening, 2,  Picture,        2,  8,  Ball15,     0, 6, 3, 0.5f};
// clang-format on

// A target that is not in the well is an empty handle.
using Targets = std::vector<Handle<Ball>>;

Targets FindTargets(const Lesson& lesson, const GuidedLink& link) {
  const auto colorBall = [&](int num) {
    return lesson.FindBall(
        [&](const Ball& ball) { return ball.IsColorBall() && ball.BallNum() == num; });
  };
  const auto isSaucer = [](const Ball& ball) {
    return ball.BallType() == BallType::UFO && ball.ufoIndex == 0;
  };
  const auto isJail = [&](const Ball& ball) {
    return isSaucer(ball) && ball.lockCount > 0 && ball.BallNum() <= lastNumOfFloorRow;
  };
  const BallList& reapers = lesson.board.reaperList;

  Targets targets;
  for (int num = link.firstNum; num <= link.lastNum; ++num) targets.push_back(colorBall(num));
  switch (link.extra) {
    case NoExtra: break;
    case Saucer: targets.push_back(lesson.FindBall(isSaucer)); break;
    case Jail: targets.push_back(lesson.FindBall(isJail)); break;
    case Ball15: targets.push_back(colorBall(15)); break;
    case TwoReapers:
      for (std::size_t i : {0, 1}) targets.push_back(i < reapers.size() ? reapers[i] : nullptr);
  }
  return targets;
}

// Empty unless every target is there.
BallList Pieces(const Targets& targets) {
  BallList pieces;
  if (!std::ranges::all_of(targets, IsAlive)) return pieces;
  for (const Handle<Ball>& target : targets) pieces.push_back(target.Get());
  return pieces;
}

Vec2 HandPoint(const GuidedLink& link, const Ball& ball) {
  return UIManager::ChangeUIVector(ball.Pos() - Vec2{0, link.handDrop});
}

// Releasing a wrong stroke lifts the darkening and puts out the glows, so this is done again and
// again.
void Highlight(const Lesson& lesson, const GuidedLink& link, const BallList& pieces) {
  lesson.well.scene.SetSelectBlack(true);
  lesson.board.autoFindTime = lesson.board.autoFindTimeMax + 2;
  lesson.view.hand.SetPath(HandPoint(link, *pieces[link.handFrom]),
                           HandPoint(link, *pieces[link.handTo]));
  if (!lesson.board.checkList.empty()) return;
  lesson.well.HideAllGlowBall();
  lesson.board.recommandList = pieces;
  for (Ball* piece : pieces) piece->ShowGlowEffect(false);
}

void ShowPanel(const Lesson& lesson, const GuidedLink& link) {
  lesson.ui.shake.SetActiveForceButton(false);
  lesson.view.ShowTutoSmallObject(link.smallPanel);
  if (link.look == PictureAndText) lesson.view.ShowTextTutorialDesc();
  if (link.look == Nothing) lesson.view.HideTutoImageText();
  lesson.well.scene.SetSelectBlack(true);
}

// Keeps the targets lit while the link waits to be drawn. A link that can't be drawn is skipped.
void Guide(const Lesson& lesson, const GuidedLink& link, const Targets& targets,
           DeadEndWatch& watch) {
  const BallList pieces = Pieces(targets);
  if (!pieces.empty() && !watch.IsDeadEnd(link.step, pieces)) {
    return Highlight(lesson, link, pieces);
  }
  lesson.board.tutorialStep = Next(link.step);
  lesson.well.stroke.UnMarkAll();
  lesson.well.scene.SetSelectBlack(false);
  lesson.view.hand.HideTutorialHand();
}

Sequence PlayLink(Lesson lesson, GuidedLink link) {
  lesson.Begin(link.step);
  lesson.ui.SetActiveBlackFrame(true);
  if (link.firstWait > 0) co_await Seconds(link.firstWait);
  ShowPanel(lesson, link);
  co_await Seconds(pollSeconds);

  const Targets targets = FindTargets(lesson, link);
  DeadEndWatch watch;
  if (lesson.board.tutorialStep == link.step) {
    lesson.view.hand.PlayTutorialHandMove({}, {}, link.handSeconds);
    Guide(lesson, link, targets, watch);
  }
  co_await Seconds(pollSeconds);
  lesson.game.AllowPlay();
  lesson.board.isGameMode = true;
  while (lesson.board.tutorialStep == link.step) {
    Guide(lesson, link, targets, watch);
    co_await Seconds(pollSeconds);
  }
}

void EndLink(const Lesson& lesson) {
  lesson.board.isTutorialMission = false;
  lesson.board.autoFindTime = lesson.board.autoFindTimeMax;
  lesson.view.hand.HideTutorialHand();
  lesson.view.HideTutorialDesc();
  lesson.view.closeButton.SetActive(true);
  lesson.ui.shake.SetActiveForceButton(true);
}

Sequence PlayGoBanner(Lesson lesson) {
  co_await Seconds(1);
  lesson.ui.banners.ShowStartUI(0);
}

Sequence PlayLinkWithPanelGone(Lesson lesson, GuidedLink link) {
  co_await PlayLink(lesson, link);
  EndLink(lesson);
  lesson.view.closeButton.SetActive(false);
  lesson.view.HideTutoObject();
  co_await PlayGoBanner(lesson);
}

}  // namespace

// The first stage's start sequence leaves it to this lesson to begin play.
Sequence PlayTutorialFirst(Lesson lesson) {
  GameMaster& game = lesson.game;
  co_await PlayLink(lesson, firstLink);
  lesson.view.HideTutoObject();
  lesson.ui.shake.SetActiveForceButton(true);
  game.counters.StartScoreCounter();
  lesson.well.hint.ResetFindMatchWaitTime(false);
  game.counters.StartTimeCounter();
  game.SetGamePlayable(false);
  lesson.ui.SetActiveBlackFrame(true);
  co_await Seconds(0.5f);

  lesson.view.ShowTutoObject(jewelPanel);
  co_await Seconds(1);
  co_await lesson.AwaitTap(pollSeconds);
  lesson.board.isTutorialMission = false;
  lesson.view.HideTutoObject();
  lesson.ui.SetActiveBlackFrame(false);
  game.AllowPlay();
  co_await PlayGoBanner(lesson);
  co_await lesson.Remind(firstStageReminder, 1);
}

Sequence PlayTutorialUFOFirst(Lesson lesson) {
  co_await PlayLink(lesson, saucerLink);
  EndLink(lesson);
}

Sequence PlayTutorialWebFirst(Lesson lesson) {
  co_await PlayLink(lesson, webLink);
  EndLink(lesson);
  co_await PlayGoBanner(lesson);
}

Sequence PlayTutorialJailFirst(Lesson lesson) { return PlayLinkWithPanelGone(lesson, jailLink); }

Sequence PlayTutorialReaperFirst(Lesson lesson) {
  return PlayLinkWithPanelGone(lesson, reaperLink);
}

// The bomb that it leaves has a lesson of its own, so this one stays in charge.
Sequence PlayTutorialBombFirst(Lesson lesson) { return PlayLink(lesson, bombLink); }

Sequence PlayTutorialCrossBombFirst(Lesson lesson) {
  co_await PlayLink(lesson, crossBombLink);
  EndLink(lesson);
}

}  // namespace dw
