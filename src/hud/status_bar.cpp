/*
 * Builds the top bar and keeps the score that is on display. DrawScore stores the value, writes
 * the label and passes the same number to the ranked target, so the two displays agree. The step
 * frame and the challenge mark sit at the same place; Init shows the first and hides the second,
 * and later callers have to switch both.
 */
#include "hud/status_bar.h"

#include "hud/layout.h"
#include "hud/rank_goal.h"
#include "rules/game_master.h"
#include "sprites/bars.h"
#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "widgets/caption.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption challengeCaption{&challengeTextEN, &challengeTextKR};
constexpr float stepPitch = 38;
constexpr float columnWidth = 110;

}  // namespace

StatusBar::StatusBar(Node& parent, RankGoal& rankGoal)
    : Node(parent),
      pauseButton(AddButton(*this, HudLayout::pauseButton, {72, 82}, Hue::Violet,
                            [] { GameMaster::GetInstance()->OnClickedPauseButton(); })),
      textStageGame(AddLabel(*this, HudLayout::stageNumber + Vec2{0, 26}, {columnWidth, 34},
                             Styles::Outlined(21, Palette::lilac))),
      textMission(AddLabel(*this, HudLayout::stageNumber - Vec2{0, 8}, {columnWidth, 48},
                           Styles::Outlined(36))),
      scoreValue(AddLabel(AddPill(*this, HudLayout::score, columnWidth), {}, {columnWidth - 12, 44},
                          Styles::Plain(28, Palette::gold))),
      objMissionStepFrame(AddPill(*this, HudLayout::underGoalCard, 136)),
      steps{AddStep(0), AddStep(1), AddStep(2)},
      objRankTopMark(AddPill(*this, HudLayout::underGoalCard, 210)),
      imageMultiRankChallange(objRankTopMark.Add<Image>()),
      rankGoal(rankGoal) {
  SetIcon(pauseButton.icon, pauseIcon, 56);
}

// Adds to objMissionStepFrame, so that member must stay declared before steps, whose initialiser
// calls this method.
StatusBar::StepView StatusBar::AddStep(int step) {
  // Taking 1 off the step centres the three sockets: steps 0, 1 and 2 land at x -38, 0 and 38.
  Image& socket = objMissionStepFrame.AddAt<Image>({static_cast<float>(step - 1) * stepPitch, 0},
                                                   stepSocketSprite);
  Image& lock = AddIcon(socket, {0, 1}, lockIcon, 34);
  lock.color = Color::Hex(0x9C8CD0);
  return {lock, socket.Add<Image>(stepMarkSprite), AddIcon(socket, {}, checkIcon, 36)};
}

void StatusBar::Init(LanguageType language) {
  DrawScore(0);
  textStageGame.SetText(language == LanguageType::Japanese ? "ステージ" : "Stage");
  imageMultiRankChallange.SetSprite(challengeCaption.For(language));
  SetActiveMissionStepFrame(true);
  ShowRankTopMark(false);
}

void StatusBar::DrawScore(int value) {
  // DrawScoreWithEffect adds to this stored value, so 300 added to a shown 1200 draws 1500.
  // ResetUIScore clears only the stored value, and the label keeps its text until the next draw.
  uiScore = value;
  scoreValue.SetNumber(value);
  rankGoal.SetTargetRankScore(value);
}

void StatusBar::SetMissionNum(int stageNum) {
  textMission.SetText(DataMaster::IsRankStage(stageNum) ? "Rank" : std::to_string(stageNum));
}

// With step 1 and totalStep 2, the first socket gets the check, the second the mark, and the third
// stays bare. With step 2 and totalStep 1, the first two are checked and the third is locked, with
// no mark anywhere.
void StatusBar::SetMissionStepUI(int step, int totalStep) {
  for (int index = 0; index < std::ssize(steps); ++index) {
    // After the last step the mark does not move on to a locked one.
    steps[index].objMissionStepLock.SetActive(index > totalStep);
    steps[index].objMissionStepMark.SetActive(index == step && index <= totalStep);
    steps[index].objMissionStepClearIcon.SetActive(index < step);
  }
}

}  // namespace dw
