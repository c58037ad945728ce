/*
 * Brings a stage, or the next step of one, from setup to play. StartProcess sets up the well,
 * starts the balls falling, fills the time with the announcement or a shorter wait, opens the well
 * and calls BeginPlay. The first step also starts the music and sets the limit; later steps skip
 * both and keep what is left. The first step of stage 1 is set up here too, but its play is begun
 * by the lesson.
 */
#include "rules/stage_start.h"

#include "data/audio_manager.h"
#include "data/db_manager.h"
#include "hud/ui_manager.h"
#include "rules/game_master.h"
#include "services/analytics_manager.h"

namespace dw {

// The opening and any lesson run beside this sequence, and keep in step with it by time alone.
Sequence StageStart::StartProcess() {
  const bool isFirstStep = game.board.missionStep == 0;
  SetUpStep();
  if (isFirstStep) co_await Seconds(0.5f);
  game.Start(game.well.opening.CreateBalls());
  if (isFirstStep) {
    co_await AnnounceStage();
  } else {
    co_await AwaitAddedBalls();
  }
  co_await OpenWell();
  // An unmet ClearAllStar goal puts the lid on before play begins.
  if (!game.goals.IsClear(GoalType::ClearAllStar)) co_await CloseLid();
  co_await Seconds(1);
  if (!IsBegunByLesson()) BeginPlay();
}

void StageStart::SetUpStep() {
  UIManager& ui = *UIManager::GetInstance();
  Well& well = game.well;
  ui.goals.SetActiveAllMissionClearMark(false);
  game.Init();
  ui.goals.SetPosCountSlots();

  well.fixtures.CreateWall(game.stage().ufoWall);
  well.fixtures.CreateGoldKeyBlock();
  well.fixtures.CreateBreakWall();
  well.spawner.SetBallTypePercent();

  SetItemButtons(true);
  ui.shake.SetActiveForceButton(true);
  ui.status.SetMissionStepUI(game.board.missionStep, game.MissionStepMax());
  ui.status.ShowRankTopMark(game.board.IsRanked());
  ui.SetActiveBlackFrame(true);
}

Sequence StageStart::AnnounceStage() {
  PlayGameMusic();
  // Done on the first step only, so the ready item lengthens the limit once for the whole stage.
  game.limits.ResetGameLimiter();
  co_await Seconds(0.5f);
  // A ranked game has no mission to show and takes 1 second here; another stage takes 2.25
  // seconds, popup included.
  if (game.board.IsRanked()) {
    const auto event = AnalyticsType::Stage_Rank_MoveScore_Start + game.board.rankGameType;
    AnalyticsManager::GetInstance()->SendAnalyticsEvent(event);
    co_await Seconds(0.5f);
  } else {
    co_await Seconds(0.25f);
    game.SendStageEvent(AnalyticsType::stage_Start);
    UIManager::GetInstance()->missionInfo.ShowMissionPlayInfo(0, game.lessons.HoldsMissionInfo());
    co_await Seconds(1.5f);
  }
}

Sequence StageStart::AwaitAddedBalls() {
  const BoardState& board = game.board;
  // The step before must exist, so this is for step 1 and later; StartProcess sends step 0 to
  // AnnounceStage.
  const int ballsBefore =
      DBManager::GetInstance()->GetStageInfo(board.stageNum, board.missionStep - 1).ballCount;
  co_await Seconds(0.75f);
  // The wait is 0.75 seconds, or 2.25 when this step has more balls than the last and the new ones
  // need time to drop in.
  if (game.stage().ballCount > ballsBefore) co_await Seconds(1.5f);
}

// Brings in the boss and the drops, lifts the dim layer and shows the start banner.
Sequence StageStart::OpenWell() {
  const BoardState& board = game.board;
  if (!game.goals.IsClear(GoalType::Boss)) game.well.specials.CreateBossBall();
  game.well.drops.CreateStartDrops();
  if (!board.IsRanked()) co_await Seconds(1);

  // A tutorial mission keeps the dim layer, and also goes without the start banner below.
  if (!board.isTutorialMission) UIManager::GetInstance()->SetActiveBlackFrame(false);
  AudioManager::GetInstance()->PlayNibbetBarSE();
  co_await Seconds(0.5f);
  if (!board.isTutorialMission && !IsBegunByLesson()) ShowStartUI();
}

Sequence StageStart::CloseLid() {
  WellScene& furniture = game.well.scene;
  // The top is hidden first and shown half a second after the block, so the lid closes in two
  // stages.
  furniture.SetActiveAllClearBlockTop(false);
  furniture.SetActiveAllClearBlock(true);
  AudioManager::GetInstance()->PlayColorLightSE();
  co_await Seconds(0.5f);
  furniture.SetActiveAllClearBlockTop(true);
}

void StageStart::BeginPlay() {
  BoardState& board = game.board;
  game.AllowPlay();
  board.isGameMode = true;
  game.counters.StartScoreCounter();
  // What glows during a lesson is not the hint.
  if (!board.isTutorialMission) game.well.hint.ResetFindMatchWaitTime(false);
  // The automatic search starts from its full time, whatever an earlier step left in it.
  board.autoFindTime = board.autoFindTimeMax;
  // No lesson runs on a later step, so none could start its clock.
  if (board.missionStep > 0 || !Lessons::StartsClock(board.stageNum)) {
    game.counters.StartTimeCounter();
  }
}

bool StageStart::IsBegunByLesson() const {
  return game.board.stageNum == 1 && game.board.missionStep == 0;
}

void StageStart::SetItemButtons(bool isOn) {
  for (int item = 0; item < DataMaster::itemTypeCount; ++item) {
    UIManager::GetInstance()->items.SetItemButton(static_cast<ItemType>(item), isOn);
  }
}

void StageStart::PlayGameMusic() {
  // A stage with a combo goal gets no main music from here. That also holds after a continue or a
  // withdrawn offer, since StageLoss calls this too.
  if (game.stage().goalTypes.contains(GoalType::Combo)) return;
  AudioManager::GetInstance()->PlayMainGameBgm();
}

void StageStart::ShowStartUI() {
  const bool isTimed = game.board.limitType == LimitType::Time;
  UIManager::GetInstance()->banners.ShowStartUI(isTimed ? 1 : 0);
}

}  // namespace dw
