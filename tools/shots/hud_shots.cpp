/*
 * Takes the pictures of the play screen. Each Shoot function makes a stage and a profile and hands
 * Studio a shot with a name and a scene; the scene drives the game and calls Show at the moments
 * that get a picture of their own. Besides tapping, the scenes reach into the rules and the
 * banners through Master and Ui, to force a state that play would bring about slowly or by chance.
 */
#include "data/store_keys.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "profile/ready_item_row.h"
#include "rules/game_master.h"
#include "shots/hud_scenes.h"
#include "shots/studio.h"

namespace dw {
namespace {

using namespace HudScenes;

UIManager& Ui() { return *UIManager::GetInstance(); }
GameMaster& Master() { return *GameMaster::GetInstance(); }

void Await(HeadlessGame& game, const Node& node, float thenSeconds) {
  // Waits 30 game seconds at the longest, then goes on either way.
  game.RunUntil([&] { return node.IsShown(); });
  game.Run(thenSeconds);
}

void UseUpTurns() {
  // Finishing the last turn goes through the rules, so what follows running out follows here too.
  Master().limits.SetLeftTurn(1);
  Master().limits.FinishTurn();
}

// The longest stroke that begins with `stroke`, up to a length that leaves a marble.
BallList Lengthen(const BallList& stroke) {
  BallList longest = stroke;
  for (Ball* next : Master().board.ballList) {
    // Bounds the search as well as the stroke: once one path is long enough, no other is tried,
    // where a large patch of one colour has a huge number of them.
    if (std::ssize(longest) >= DataMaster::bombMChain) break;
    // Only an unused ball of the same colour within a distance of 1 can follow, so no path comes
    // back on itself and the recursion ends.
    if (next->BallType() != stroke.back()->BallType() || Contains(stroke, *next) ||
        Distance(next->Pos(), stroke.back()->Pos()) > 1) {
      continue;
    }
    BallList longer = stroke;
    longer.push_back(next);
    longer = Lengthen(longer);
    if (longer.size() > longest.size()) longest = longer;
  }
  return longest;
}

// Leaves the finger down at the end of a long stroke.
void HoldStroke(HeadlessGame& game, BallType color) {
  BallList longest;
  for (Ball* ball : Master().board.ballList) {
    if (ball->BallType() != color) continue;
    // Tries each ball of the colour as the start; with none on the board, `longest` stays empty
    // and no finger goes down.
    if (BallList stroke = Lengthen({ball}); stroke.size() > longest.size()) longest = stroke;
  }
  for (const Ball* ball : longest) {
    const Vec2 point = Screen::WorldToCanvas(ball->Pos());
    ball == longest.front() ? game.Press(point) : game.MoveTo(point);
  }
  game.Run(0.3f);
}

void ShootPlay(Studio& studio) {
  StageInfo stage = ChestStage();
  stage.starPers = {400, 150, 200, 150, 150};
  HeadlessGame::Options options = With({stage, stage});
  for (int item = 0; item < 4; ++item) {
    // Four items with the counts 1 to 4 and a fifth with none, so that no two counts are alike.
    options.profile[std::string(StoreKeys::items[item].name)] = item + 1;
  }
  options.profile[std::string(StoreKeys::items[4].name)] = 0;

  studio.Shot("hud-play", options, [&](HeadlessGame& game) {
    // Not Begin, which would wait until the start banner had gone, and that is pictured here.
    game.EnterStage(stageNum);
    Await(game, Ui().missionInfo.objGameMissionInfoFrame, 1.2f);
    studio.Show("mission", game);
    Await(game, Ui().banners.objStageGoEffect, 0.5f);
    studio.Show("go", game);
    game.Run(2);
    HoldStroke(game, BallType::Yellow);
    studio.Show("stroke", game);
    game.Lift();
    game.Run(0.6f);
    studio.Show("release", game);
    game.Run(3);
    game.Tap(Ui().items.buttons[Index(ItemType::Hammer)]->objItemUseButton);
    game.Run(0.5f);
    studio.Show("item", game);
    game.Tap(Ui().items.buttons[Index(ItemType::Hammer)]->objItemUseButton);
    Master().limits.SetLeftTurn(DataMaster::turnCountDown + 1);
    Master().limits.FinishTurn();
    Ui().shake.SetActiveForceButtonEffect(true);
    game.Run(0.9f);
  });
}

// More goals than the card has room for, of the kinds that have a look of their own.
void ShootCrowdedGoals(Studio& studio) {
  // Goals of four kinds under a time limit. Await gives up after 30 game seconds, so the limit
  // must be short enough for the warning below to come before that.
  StageInfo stage{.limitType = LimitType::Time, .limit = 12, .specialGoals = {0, 2, 0, 0}};
  stage.clearStarGoals = {0, 1, 0, 0, 0};
  stage.overCount = 7;
  stage.overGoal = 3;
  stage.scoreGoal = 12500;
  studio.Shot("hud-timed", With({stage}), [&](HeadlessGame& game) {
    game.EnterStage(stageNum);
    Await(game, Ui().missionInfo.objGameMissionInfoFrame, 1.2f);
    studio.Show("mission", game);
    Await(game, Ui().banners.objStageReadyEffect, 0.5f);
    studio.Show("ready", game);
    Await(game, Ui().limit.aniWarningBlink, 0.2f);
    Ui().marks.SetComboEffect(true, 24);
    HoldStroke(game, BallType::Blue);
    studio.Show("warning", game);
    Ui().continueOffer.ShowGameContinueUI(LimitType::Time, RankGameType::End, 0, 0);
    game.Run(0.5f);
  });
}

void ShootBanners(Studio& studio) {
  studio.Shot("hud-banners", With({ChestStage()}), [&](HeadlessGame& game) {
    Begin(game);
    Banners& banners = Ui().banners;
    for (const auto& [name, banner] : {std::pair{"clear", &banners.objGameClearText},
                                       {"time-up", &banners.objTimeUpText},
                                       {"failed", &banners.objMissionFailText}}) {
      banner->SlideIn();
      game.Run(0.5f);
      studio.Show(name, game);
      // Cleared away before the next one slides in, or the two would share a picture.
      banner->SetActive(false);
    }
    banners.SetFeverTimeTextAnim();
    banners.SetActiveFeverHand(true);
    game.Run(0.5f);
  });
}

// Every small mark at once, with the score as far right as it gets, and locked items.
void ShootMarks(Studio& studio) {
  StageInfo stage{.limit = 18, .starGoals = {0, 15, 0, 0, 0}, .clearStarGoals = {0, 1, 0, 0, 0}};
  stage.comboGoal = 12;
  studio.Shot("hud-marks", With({stage}), [&](HeadlessGame& game) {
    Begin(game);
    const BallList& balls = Master().board.ballList;
    PlayfieldMarks& marks = Ui().marks;
    // No frame runs between these calls, so the marks all start together and are 0.4 seconds old
    // at the end. The indices need a board of at least 31 balls.
    marks.ShowBossDamage(*balls[10], 3);
    marks.ShowUFODamage(*balls[2], 1);
    marks.SetActiveHelpMark(true, HelpMark::Complete);
    marks.SetTargetHelpMark(balls[30]->Pos());
    marks.DrawScoreUpExpect(600, {3, 0}, BallType::End);
    marks.ShowChainEffect(KillEffectType::Amazing, BallType::Puple);
    Ui().shake.ShowMoveMinusEffect(true);
    Ui().items.SetItemButton(ItemType::Rainbow, false);
    game.Run(0.4f);
  });
}

void ShootItems(Studio& studio) {
  studio.Shot("hud-items", With({ChestStage()}), [&](HeadlessGame& game) {
    Begin(game);
    for (int item = 0; item < Index(ItemType::End); ++item) {
      Ui().items.Init();
      Ui().items.SetItemButtonEffect(static_cast<ItemType>(item), true);
      Ui().items.ShowItemInfoFrame(static_cast<ItemType>(item));
      game.Run(0.3f);
      // The last item gets no Show; the scene ends on it instead.
      if (item + 1 < Index(ItemType::End)) studio.Show(std::to_string(item), game);
    }
  });
}

void ShootPause(Studio& studio) {
  studio.Shot("hud-pause", With({ChestStage()}), [&](HeadlessGame& game) {
    Begin(game);
    // Tap waits for each button to be uncovered and at rest, so no delay is needed between opening
    // a panel and using it.
    game.Tap(Ui().status.pauseButton);
    game.Tap(Ui().pause.tipButton);
    game.Run(0.5f);
    studio.Show("tip", game);
    game.Tap(Ui().tip.closeButton);
    game.Tap(Ui().pause.musicButton);
  });
}

void ShootWin(Studio& studio) {
  studio.Shot("hud-clear", With({ChestStage(), ChestStage()}, 1250), [&](HeadlessGame& game) {
    Begin(game);
    // The stage has two steps: the first win leads to the next step, the second to the dance and
    // the stars.
    Master().win.TestWin();
    Await(game, Ui().banners.objLevelUpText, 0.6f);
    studio.Show("step", game);
    // The second win has to wait until the next step can be played.
    game.RunUntil([] { return Master().board.IsTakingInput(); });
    Master().win.TestWin();
    Await(game, Ui().banners.clearCharEffect1, 0.8f);
    studio.Show("dance", game);
    Await(game, Ui().clear, 1.05f);
    studio.Show("stars", game);
    game.Run(3);
  });
}

// The first stage allows no boosters, and its result points at the star box.
void ShootFirstStage(Studio& studio) {
  studio.Shot("hud-first-stage", With({ChestStage()}, 0, 1), [&](HeadlessGame& game) {
    game.EnterStage(1);
    Ui().gameOver.ShowGameOverUI();
    game.Run(0.4f);
    studio.Show("game-over", game);
    Ui().gameOver.HideGameOverUI();
    game.Run(5);
    Master().result.GameClear();
    game.Run(3);
  });
}

void ShootLoss(Studio& studio) {
  studio.Shot("hud-game-over", With({ChestStage()}, 250), [&](HeadlessGame& game) {
    Begin(game);
    // Set while the stage still runs, since running out of turns below brings up the offer.
    Master().goals.ChangeGoalCount(BallType::Yellow, 12);
    Master().goals.ChangeGoalCount(BallType::Blue, 18);
    UseUpTurns();
    Await(game, Ui().continueOffer, 0.6f);
    studio.Show("continue", game);
    game.Tap(Ui().continueOffer.giveUpButton);
    // Giving up leads to the game-over panel, and Tap waits up to 10 seconds for its first offer.
    game.Tap(Ui().gameOver.readyItems.offers[0].button);
  });
}

void ShootRanked(Studio& studio) {
  constexpr int number = DataMaster::firstRankStage;
  HeadlessGame::Options options = With({StageInfo{.limit = 20}}, 1250, number);
  // The record to beat: the 15820 points added below exceed 9640, so the win banner is the one to
  // wait for.
  options.profile[std::string(StoreKeys::rankRecords[0].name)] = 9640;
  studio.Shot("hud-ranked", options, [&](HeadlessGame& game) {
    Begin(game, number);
    PlayerInfoManager::GetInstance()->AddScore(15820);
    UseUpTurns();
    Await(game, Ui().banners.objRankGameWinText, 0.6f);
    studio.Show("finish", game);
    Await(game, Ui().continueOffer, 0.6f);
    studio.Show("continue", game);
    game.Tap(Ui().continueOffer.giveUpButton);
    Await(game, Ui().rankClear, 3);
  });
}

}  // namespace

// The names must differ between the shots, as the shots command makes each a file name.
void ShootHud(Studio& studio) {
  ShootPlay(studio);
  ShootCrowdedGoals(studio);
  ShootBanners(studio);
  ShootMarks(studio);
  ShootItems(studio);
  ShootPause(studio);
  ShootWin(studio);
  ShootFirstStage(studio);
  ShootLoss(studio);
  ShootRanked(studio);
}

}  // namespace dw
