/*
 * Slides a board with the goals of a mission step over the play screen and, outside a lesson,
 * takes it away again. ShowMissionPlayInfo fills the board from the stage data and the profile,
 * then starts a sequence that resets the board, slides it in, waits and slides it out. Both slides
 * move the same frame node and share one duration, which the sequences also use for their waits.
 */
#include "hud/mission_info_popup.h"

#include "data/db_manager.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "sprites/results.h"
#include "widgets/caption.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption missionCaption{.english = &missionInfoMarkEN, .japanese = &missionInfoMarkJP};
constexpr Vec2 restPlace{0, 60};
// Added to the resting place for the start and subtracted for the end, so the board enters from x
// = 840 and leaves toward x = -840.
constexpr Vec2 offScreen{840, 0};
constexpr Vec2 cardCentre{0, -24};
constexpr float slideSeconds = 0.4f;
constexpr float readSeconds = 2;

// Steps take priority over the limit type. For stage 1 and below the short circuit skips the step
// lookup, so the frame depends on the limit type alone.
const Sprite& FrameSprite(int stageNum, LimitType limitType) {
  const bool hasSteps = stageNum > 1 && DBManager::GetInstance()->GetStepCount(stageNum) > 0;
  if (hasSteps) return ingameMissionMultiSprite;
  return limitType == LimitType::Turn ? ingameMissionSprite : ingameMissionTimeSprite;
}

}  // namespace

MissionInfoPopup::MissionInfoPopup(Node& parent)
    : Node(parent),
      objGameMissionInfoFrame(Add()),
      imageMissionInfoFrame(objGameMissionInfoFrame.Add<Image>()),
      imageMissionInfoMark(
          objGameMissionInfoFrame.AddAt<Ribbon>({0, 122}, Hue::Red, 420).Add<Image>()),
      goals(objGameMissionInfoFrame.AddAt<GoalRow>(cardCentre)),
      objInfoGoalRank(objGameMissionInfoFrame.AddAt(cardCentre)),
      textRankGoal(
          AddLabel(objInfoGoalRank, {70, 0}, {400, 150}, Styles::Wrapped(Styles::Plain(36)))),
      tweenPosInfoIn(TweenPosition(objGameMissionInfoFrame, restPlace + offScreen, restPlace,
                                   {slideSeconds, Ease::OutBack})),
      tweenPosInfoOut(TweenPosition(objGameMissionInfoFrame, restPlace, restPlace - offScreen,
                                    {slideSeconds, Ease::InBack})) {
  sortOrder = CanvasLayer::banner;
  AddIcon(objInfoGoalRank, {-205, 0}, trophyIcon, 130);
}

void MissionInfoPopup::Init() {
  objGameMissionInfoFrame.SetActive(false);
  tweenPosInfoOut.Rewind();
  tweenPosInfoIn.Rewind();
}

void MissionInfoPopup::ShowMissionPlayInfo(int missionStep, bool isTutorial) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const StageInfo& stage = DBManager::GetInstance()->GetStageInfo(profile.StageNum, missionStep);
  UIManager& ui = *UIManager::GetInstance();
  // The hide sequence deactivates only the board, so the black frame stays on until other code
  // turns it off.
  ui.SetActiveBlackFrame(true);
  ui.limit.SetGameLimitUI(stage.limitType);

  imageMissionInfoFrame.SetSprite(FrameSprite(profile.StageNum, stage.limitType));
  imageMissionInfoMark.SetSprite(missionCaption.For(profile.LangType));
  // The record text and the goal row share the same centre, so exactly one of them is made active.
  const bool isRanked = DataMaster::IsRankStage(profile.StageNum);
  objInfoGoalRank.SetActive(isRanked);
  textRankGoal.SetText(profile.Text(TextCode::ChallengeNewRecord));
  goals.SetActive(!isRanked);
  goals.Show(stage, profile.LangType);
  Start(PlayMissionInfoUI(isTutorial));
}

// The board waits 0.4 s, then starts its slide. The 2 s of reading count from the start of that
// slide, so it rests for about 1.6 s before leaving. In a lesson the sequence ends with the board
// in place, and HideMissionInfoPopup has to remove it.
Sequence MissionInfoPopup::PlayMissionInfoUI(bool isTutorial) {
  Init();
  objGameMissionInfoFrame.SetActive(true);
  co_await Seconds(slideSeconds);
  tweenPosInfoIn.Restart();
  if (isTutorial) co_return;
  co_await Seconds(readSeconds);
  co_await PlayHideMissionInfoPopup();
}

Sequence MissionInfoPopup::PlayHideMissionInfoPopup() {
  tweenPosInfoOut.Restart();
  // Hiding the frame any earlier would cut off the slide out.
  co_await Seconds(slideSeconds);
  objGameMissionInfoFrame.SetActive(false);
}

}  // namespace dw
