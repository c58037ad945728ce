/*
 * Stages two demonstrations, one against a boss and one against saucers, before the real stage
 * begins. Each resets the game with BeginDemonstration, fills the well, opens play, has the player
 * draw a link in AwaitLink and fire three bombs in PlayBombs, and ends in StartRealStage. The
 * scripts follow the board's tutorialStep, and move it on themselves where nothing is left to draw
 * or fire.
 */
#include "tutorials/dead_end.h"
#include "tutorials/scripts.h"
#include "tutorials/tutorial_boards.h"

namespace dw {
namespace {

constexpr int bonusScore = 3000;
constexpr float bombSpacing = 0.7f;

constexpr int bossCount = 2;
constexpr int bossHp = 19;
constexpr int bossRowLength = 7;
constexpr int bossLinkPanel = 8;
constexpr int bossBombPanel = 9;
constexpr int bossReminder = 6;

constexpr int saucerCount = 5;
constexpr int toughSaucerHp = 9;
constexpr int fatalDamage = 99;
constexpr int saucerRowLength = 3;
constexpr int saucerLinkPanel = 15;
constexpr int saucerBombPanel = 17;
constexpr int saucerReminder = 18;

void BeginDemonstration(const Lesson& lesson, TutorialStep step) {
  lesson.ui.goals.SetActiveAllMissionClearMark(false);
  lesson.game.Init();
  // These settings come after game.Init so that it can't undo them.
  lesson.board.isEnableRebornBall = false;
  lesson.ui.shake.SetActiveForceButton(false);
  lesson.game.start.SetItemButtons(false);
  lesson.Begin(step);
}

void OpenPlay(const Lesson& lesson) {
  lesson.game.SetGamePlayable(true);
  lesson.board.isGameMode = true;
  lesson.game.counters.StartScoreCounter();
}

void ShowPanelOverBrightWell(const Lesson& lesson, int panel) {
  lesson.view.ShowTutoObject(panel);
  lesson.ui.SetActiveBlackFrame(false);
}

Sequence AwaitLink(Lesson lesson, int panel, TutorialStep step) {
  ShowPanelOverBrightWell(lesson, panel);
  DeadEndWatch watch;
  while (lesson.board.tutorialStep == step) {
    // The watch needs two matching looks, so with pieces in the well a dead end is skipped on the
    // second look at the earliest. The loop then ends as it does after a drawn link.
    if (watch.IsDeadEnd(step, lesson.board.ballList)) lesson.board.AddTutorialStep();
    co_await Seconds(Lesson::pollSeconds);
  }
  lesson.view.HideTutoObject();
}

// Drops three bombs of rising size and has them fired, one for each step from `step` on.
Sequence PlayBombs(Lesson lesson, int panel, TutorialStep step) {
  constexpr std::array sizes{BombType::BombS, BombType::BombM, BombType::BombL};
  for (BombType size : sizes) {
    // BombM lands at x 0; with consecutive indexes, BombS lands at -0.7 and BombL at 0.7.
    const float x = bombSpacing * static_cast<float>(Index(size) - Index(BombType::BombM));
    lesson.well.bombs.CreateBomb({x, tutorialRowHeight}, size);
  }
  co_await Seconds(1.5f);
  ShowPanelOverBrightWell(lesson, panel);

  for (BombType size : sizes) {
    if (size != sizes.front()) co_await Seconds(0.5f);
    // With `<=` the loop also waits while the board's step still lags behind `step`. The bomb is
    // looked up again after each wait, so no pointer to a fired one is used.
    while (lesson.board.tutorialStep <= step) {
      const Ball* bomb = lesson.FindBomb();
      if (!bomb) break;
      lesson.PointAt(*bomb);
      co_await Seconds(Lesson::pollSeconds);
    }
    // Brings the board and the script back together, also when the loop ended for want of a bomb.
    lesson.board.tutorialStep = step = Next(step);
  }
  lesson.well.profile.AddScore(bonusScore);
  lesson.view.HideTutoObject();
  co_await Seconds(0.5f);
}

void StartRealStage(const Lesson& lesson, int reminder) {
  GameMaster& game = lesson.game;
  // A boss or saucer that is still breaking up must not count toward the real goals.
  game.StopSequences();
  lesson.board.isTutorialMission = false;
  lesson.ui.Init();
  game.Start(game.start.StartProcess());
  game.lessons.Start(PlayTutorialSmall(lesson, reminder));
}

}  // namespace

Sequence PlayTutorialBoss(Lesson lesson) {
  Well& well = lesson.well;
  BeginDemonstration(lesson, TutorialStep::BossDemoLink);
  lesson.board.leftBoss = bossCount;
  lesson.ui.goals.SetTargetBossCount(bossCount);
  lesson.ui.goals.SetPosCountSlots();
  co_await Seconds(0.5f);
  well.Start(CreateTutorialBalls(well, bossRowLength));
  lesson.game.start.PlayGameMusic();
  co_await Seconds(0.5f);

  well.specials.CreateBossBall();
  // Set after the boss is created, so that 19 is the value that stands.
  lesson.board.bossHp = bossHp;
  well.markers.ChangeBossHpUI(bossHp);
  OpenPlay(lesson);
  co_await Seconds(1.5f);
  co_await AwaitLink(lesson, bossLinkPanel, TutorialStep::BossDemoLink);
  co_await PlayBombs(lesson, bossBombPanel, TutorialStep::BossDemoBomb1);
  lesson.ui.SetActiveBlackFrame(true);
  co_await Seconds(1);
  StartRealStage(lesson, bossReminder);
}

Sequence PlayTutorialUFO(Lesson lesson) {
  Well& well = lesson.well;
  BeginDemonstration(lesson, TutorialStep::SaucerDemoLink);
  lesson.game.goals.ResetCount(GoalType::UFO, saucerCount);
  lesson.ui.goals.SetPosCountSlots();
  co_await Seconds(0.5f);
  well.Start(CreateTutorialUFONBalls(well, saucerRowLength));
  OpenPlay(lesson);
  lesson.game.start.PlayGameMusic();
  co_await Seconds(1.5f);
  co_await AwaitLink(lesson, saucerLinkPanel, TutorialStep::SaucerDemoLink);
  co_await Seconds(1.5f);

  lesson.board.tutorialStep = TutorialStep::SaucerDemoBomb1;
  // Type index 0 falls in group 0 (0 / 5), so its hit points are those of entry 0, which must be
  // set before the saucer is made.
  well.specials.ufoHpMaxs[0] = toughSaucerHp;
  if (Ball* saucer = well.specials.CreateUFOBall(0)) saucer->MoveTo({0, tutorialRowHeight});
  co_await Seconds(0.5f);
  co_await PlayBombs(lesson, saucerBombPanel, TutorialStep::SaucerDemoBomb1);
  const auto isSaucer = [](const Ball& ball) { return ball.BallType() == BallType::UFO; };
  // A saucer that outlived the bombs is finished off: 99 is far above its 9 hit points.
  if (Ball* saucer = lesson.FindBall(isSaucer)) well.obstacles.DamageToUFO(*saucer, fatalDamage);
  co_await Seconds(1);
  StartRealStage(lesson, saucerReminder);
}

}  // namespace dw
