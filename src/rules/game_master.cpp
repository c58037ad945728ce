/*
 * Takes a stage from entry, through its mission steps, to leaving. StartGame, Retry and
 * NextMission stop the running sequences, reset their part of the state and hand over to
 * StageStart, unless a lesson takes the entry. Init gives the well the step's record and resets
 * the components that work from it. Play is held or released through board.isPlayable, which
 * Pause, Resume and AllowPlay set.
 */
#include "rules/game_master.h"

#include "data/audio_manager.h"
#include "data/db_manager.h"
#include "data/store_keys.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "platform/engine.h"
#include "profile/player_info_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace dw {
namespace {

// Ranked stages follow one another from firstRankStage: the stage after it gives mode 1. A number
// outside that range gives End.
RankGameType RankGameOf(int stageNum) {
  const int mode = stageNum - DataMaster::firstRankStage;
  const bool isRanked = mode >= 0 && mode < DataMaster::rankGameCount;
  return isRanked ? static_cast<RankGameType>(mode) : RankGameType::End;
}

}  // namespace

// The ports handed to the well are declared above it in the class, so they are built first; moving
// the well up would hand over members not yet constructed.
GameMaster::GameMaster(Node& parent)
    : Manager(parent),
      well(*this, *this, {goals, flowLink, profileLink, screenLink, lessons},
           scene.engine.RandomStream("well")) {
  EveryPhysicsStep([this] { well.FixedUpdate(); });
}

void GameMaster::StartGame() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  UIManager& ui = *UIManager::GetInstance();
  StopSequences();
  // Set first, because the rank type, the step count and the star lookup below all read it.
  board.stageNum = profile.StageNum;
  board.rankGameType = RankGameOf(board.stageNum);
  ResetMissionStepUI();
  ui.Init();

  // Failures make a stage kinder only until it has been won once.
  isNewStageClear = scene.store.GetInt(StoreKeys::StageStar(board.stageNum)) == 0;
  board.failCount = isNewStageClear ? scene.store.GetInt(StoreKeys::failCount) : 0;

  AudioManager::GetInstance()->StopBgm();
  profile.IsBackKeyBlock = false;
  profile.IsGaming = true;
  ui.status.SetMissionNum(board.stageNum);
  Enter();
}

void GameMaster::StartNextStage() {
  StartGame();
  AdManager::GetInstance()->PreLoadNativeAds();
}

// Leaves the rank type, failCount and isNewStageClear as StartGame set them.
void GameMaster::Retry() {
  StopSequences();
  ResetMissionStepUI();
  UIManager::GetInstance()->Init();
  PlayerInfoManager::GetInstance()->InitStageInfo(board.stageNum);
  Enter();
}

void GameMaster::ResetMissionStepUI() {
  board.missionStep = 0;
  missionStepMax = DBManager::GetInstance()->GetStepCount(board.stageNum);
  UIManager::GetInstance()->status.SetMissionStepUI(0, missionStepMax);
}

void GameMaster::Enter() {
  board.isTutorialMission = false;
  UIManager::GetInstance()->shake.MoveDefaultDepthForceButton();
  // Debug mode skips the lesson without even asking for it; a lesson that answers true takes the
  // place of the normal start.
  const bool isDemonstration = !MenuManager::GetInstance()->debugMode && lessons.StartStageLesson();
  if (!isDemonstration) Start(start.StartProcess());
}

void GameMaster::NextMission() {
  // Raised before the start, since Init looks up the step's record by it.
  ++board.missionStep;
  // A step won with the very last turn or second still leaves one for the next.
  board.leftTime = std::max(board.leftTime, 1);
  board.leftTurn = std::max(board.leftTurn, 1);
  StopSequences();
  well.stroke.UnMarkAll();
  UIManager::GetInstance()->Init();
  board.isTutorialMission = false;
  // Every step of the first stage lays out a whole well of its own.
  if (board.stageNum == 1) well.cleanup.ClearAllPieces();
  Start(start.StartProcess());
}

void GameMaster::EndStage() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Stopped before the pieces are cleared, so that no sequence goes on with a piece that is gone.
  StopSequences();
  profile.IsGaming = false;
  profile.IsBackKeyBlock = true;
  profile.ResetAllReadyItem();
  well.cleanup.ClearAllPieces();
  result.ClearEffects();
  UIManager::GetInstance()->DestroyManager();
  AudioManager::GetInstance()->StopBgm();
}

void GameMaster::Init() {
  // Must come first, as goals.Init reads the new record through the well. InitInfoUI follows
  // limits.Init so that it draws the limits as that call leaves them.
  well.Init(DBManager::GetInstance()->GetStageInfo(board.stageNum, board.missionStep));
  limits.Init();
  InitInfoUI();
  UIManager::GetInstance()->banners.SetActiveMissionClearEffect(false);
  goals.Init();
  survival.Init();
  ranked.ResetRankScoreCountUI();
  loss.Init();
  result.Init();
}

void GameMaster::InitInfoUI() {
  UIManager& ui = *UIManager::GetInstance();
  ui.status.DrawScore(PlayerInfoManager::GetInstance()->Score());
  ui.limit.DrawLeftTurn(board.leftTurn);
  ui.limit.DrawTimeCount(board.leftTime);
}

void GameMaster::AllowPlay() {
  // With either popup open this also turns play off, rather than leaving it as it was.
  SetGamePlayable(!UIManager::GetInstance()->IsActivedPausePopup() &&
                  !PlayerInfoManager::GetInstance()->itemAdd.IsActivedItemAddPopup());
}

void GameMaster::OnClickedPauseButton() {
  if (board.isGameMode && !board.isStageClear) Pause();
}

void GameMaster::OnClickedResumeButton() {
  if (board.isGameMode) Resume();
}

void GameMaster::Pause() {
  // A second press finds play already held and stops here, so the popup is not shown twice.
  if (!board.isPlayable) return;
  board.isPlayable = false;
  if (board.isTutorialMission) lessons.SetActiveTutorialFrame(false);
  UIManager::GetInstance()->pause.ShowGamePauseUI();
}

// A win can begin under the pause popup, as when a blast meets the last goal; resuming then
// closes the popup and leaves the stage as the win has set it.
void GameMaster::Resume() {
  SetGamePlayable(true);
  if (board.isTutorialMission) lessons.SetActiveTutorialFrame(true);
  UIManager::GetInstance()->pause.HideGamePauseUI();
}

bool GameMaster::AreTipsAvailable() const {
  const UIManager& ui = *UIManager::GetInstance();
  return board.isGameMode || ui.IsActivedGameOverPopup() || ui.IsActivedContinuePopup();
}

void GameMaster::OnClickedShowTip() {
  // A won stage opens no tip, but changing and closing do not look at the win, so a tip already
  // open can be put away.
  if (!AreTipsAvailable() || board.isStageClear) return;
  UIManager::GetInstance()->tip.SetActiveTipPopup(true);
}

void GameMaster::OnClickedChangeTip() {
  if (AreTipsAvailable()) UIManager::GetInstance()->tip.ChangeTipFrame();
}

void GameMaster::OnClickedCloseTip() {
  if (AreTipsAvailable()) UIManager::GetInstance()->tip.SetActiveTipPopup(false);
}

void GameMaster::SendStageEvent(AnalyticsType type) const {
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(type, board.stageNum);
}

// Looks before it waits, so a calm well returns at once. The flags are only sampled: a blast that
// begins and ends between two looks goes unseen.
Sequence GameMaster::WaitForCalm(float interval) {
  while (board.isBombPlaying || board.isDestroyPlaying) co_await Seconds(interval);
}

}  // namespace dw
