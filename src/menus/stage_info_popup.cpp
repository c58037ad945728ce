/*
 * Builds the popup that introduces a stage, and fills it from the profile's stage number, the
 * stage table and the saved stars. A click on a stage first stores its number in the profile, then
 * sets the hint and opens the popup, which reads the number back from there. What depends on the
 * mission step is redrawn by SetMissionInfoFrameUI, both on opening and when an arrow button moves
 * to the next or previous step. Starting and closing are left to PlayerInfoManager.
 */
#include "menus/stage_info_popup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/audio_manager.h"
#include "data/db_manager.h"
#include "data/hard_stages.h"
#include "menus/menu_manager.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"
#include "profile/ready_item_row.h"
#include "sprites/frames.h"
#include "sprites/icons.h"
#include "sprites/menu_pictures.h"
#include "widgets/goal_row.h"
#include "widgets/lights.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

// The stages that point out something new: the boosters, and the arrows of the mission steps.
constexpr int firstBoosterStage = 6;
constexpr int firstMultiStepStage = 39;
constexpr Vec2 hintOrigin{0, 182};
constexpr Vec2 boosterHintPosition{0, -420};
constexpr Vec2 stepHintPosition{0, -222.5f};

constexpr float goalsY = 92;
constexpr float stepArrowX = 292;
constexpr float stepMarkSpacing = 34;
constexpr float boostersY = -146;

StageInfoPopup::Star AddStar(Node& body, int index) {
  const float side = index == 1 ? 122 : 104;
  const float x = static_cast<float>(index - 1) * 164;
  // Adding half the side keeps the lower edges of the larger middle star and its neighbours level
  // at 254.
  const Vec2 at{x, 254 + side / 2};
  // The empty star stays in place beneath the full one, so hiding the full star is enough to show
  // it as not won.
  AddIcon(body, at, bigStarEmptySprite, side);
  return {AddIcon(body, at, bigStarSprite, side),
          AddLabel(AddPill(body, {x, 234}, 148), {}, {130, 44}, Styles::Outlined(26))};
}

// The hint's origin is the tip of its tail, from which the bubble hangs.
StageInfoPopup::Hint AddHint(Node& body) {
  constexpr Vec2 size{530, 80};
  // Two nodes, one in the other: the outer one holds the origin, and SetHint moves the inner one
  // relative to it.
  Node& hint = body.AddAt(hintOrigin).Add();
  auto& bubble = hint.Add<Button>(size);
  TweenPosition(bubble, {0, -50}, {0, -44}, {0.5f, Ease::InOut, Repeat::PingPong}).Play();
  AddBubble(bubble, {}, size).rotation = 180;
  // The glow moves with the hint, so the arrow's place is taken relative to where the hint stands
  // when it is about steps: x 292, y 92 - 182 + 222.5 = 132.5. In the hint's other place this
  // would point at nothing, and SetHint hides the glow.
  const Vec2 nextArrow = Vec2{stepArrowX, goalsY} - hintOrigin - stepHintPosition;
  Node& mark = AddGlow(hint, nextArrow, 200);
  TweenAlpha(mark, 0.1f, 0.9f, {0.5f, Ease::InOut, Repeat::PingPong}).Play();
  return {hint, mark, bubble, AddLabel(bubble, {}, {496, 72}, Styles::Wrapped(Styles::Plain(26)))};
}

StageInfoPopup::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {620, 920}, .at = {0, -132}});
  Node& body = popup.body;
  Image& roof = popup.backdrop.AddAt<Image>({0, 500});
  const std::array stars{AddStar(body, 0), AddStar(body, 1), AddStar(body, 2)};
  auto& goals = AddCard(body, {0, goalsY}, {548, 208}).Add<GoalRow>();
  Image& pennant = body.AddAt<Image>({-276, 330});
  std::array<Image*, DataMaster::missionStepCount> stepMarks;
  for (Image*& mark : stepMarks) mark = &body.AddAt<Image>({0, -28});
  AddInset(body, {0, boostersY}, {548, 208});
  FaceButton& start = AddButton(body, {0, -372}, {340, 108}, Hue::Green);
  start.Breathe();
  // Braced values are evaluated in order, so the parts below are added in the order of View's
  // fields, with the hint last. Moving a field changes the order of the nodes too.
  return {popup,
          roof,
          stars,
          goals,
          pennant,
          stepMarks,
          AddRoundButton(body, {-stepArrowX, goalsY}, 76, Hue::Gold, leftIcon),
          AddRoundButton(body, {stepArrowX, goalsY}, 76, Hue::Gold, rightIcon),
          body.AddAt<ReadyItemRow>({0, boostersY}),
          body.AddAt<Image>({0, boostersY}, readyParade),
          start,
          start.label,
          popup.AddCloseButton({}),
          AddHint(body)};
}

}  // namespace

// Layout gets the parameter, not the member of the same name: view is declared before menus and so
// is initialised first.
StageInfoPopup::StageInfoPopup(MenuManager& menus) : view(Layout(menus)), menus(menus) {
  view.previousStepButton.onClick = [this] { OnClickedMissionInfoStepButton(false); };
  view.nextStepButton.onClick = [this] { OnClickedMissionInfoStepButton(true); };
  view.startButton.onClick = [] { PlayerInfoManager::GetInstance()->OnClickedStageStartButton(); };
  view.closeButton.onClick = [] {
    PlayerInfoManager::GetInstance()->OnClickedCloseReadyInfoButton();
  };
  view.hint.bubble.onClick = [this] { OnClickedMissionStepTutoButton(); };
  view.hint.objMissionStepTutoArrow.SetActive(false);
}

// Two stars need 66% of the top score, one star 33%, each rounded, and three stars need the top
// score exactly as given. For 50 the first share is 16.5, so the result is 16, 33 and 50.
std::array<int, DataMaster::maxStarCount> StageInfoPopup::StarScores(int maxScore) {
  // A half goes to the even neighbour.
  const auto share = [maxScore](float part) {
    return static_cast<int>(std::lrint(static_cast<float>(maxScore) * part));
  };
  return {share(0.33f), share(0.66f), maxScore};
}

void StageInfoPopup::OnClickedPopupItemButton(int stageNum) {
  // This has to come first, since OnClickedPopupInfoButton takes the stage number from the
  // profile.
  PlayerInfoManager::GetInstance()->InitStageInfo(stageNum);
  SetHint(stageNum);
  AudioManager::GetInstance()->PlayRankPopupOpenSE();
  OnClickedPopupInfoButton();
}

// Runs for a click on a stage, not when OnClickedPopupInfoButton is called by itself; the hint
// then stays as it was left. The text is set even if the hint is hidden, which does no harm
// because the next click sets it again.
void StageInfoPopup::SetHint(int stageNum) {
  const auto& [arrow, mark, bubble, text] = view.hint;
  const bool isAboutSteps = stageNum == firstMultiStepStage;
  arrow.SetActive(isAboutSteps || stageNum == firstBoosterStage);
  arrow.position = isAboutSteps ? stepHintPosition : boosterHintPosition;
  mark.SetActive(isAboutSteps);
  text.SetText(PlayerInfoManager::GetInstance()->Text(isAboutSteps ? TextCode::ChainMission
                                                                   : TextCode::NewItem));
}

void StageInfoPopup::OnClickedPopupInfoButton() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const int stageNum = profile.StageNum;
  if (stageNum > DataMaster::stageCount) return;
  menus.frames.SetAllBlackFrame(false);

  const bool isHard = IsHardStage(stageNum);
  view.imageMissionWinFrame.SetSprite(isHard ? missionWinHardSprite : missionWinNormalSprite);
  view.objInfoPopup.ribbon.SetHue(isHard ? Hue::Violet : Hue::Red);
  view.objInfoPopup.title.SetText(fmt::format("{} {}", profile.Text(TextCode::Level), stageNum));
  view.textReadyInfoOk.SetText(profile.Text(TextCode::Play));
  view.objInfoPopup.Open();
  // Each opening begins at the first step, whichever one was shown last.
  SetMissionInfoFrameUI(0);
  view.readyItems.ResetReadyItems();
  // The parade is the opposite of the booster row, so the row is reset before its state is read.
  view.parade.SetActive(!view.readyItems.IsActive());
  // Boosters left switched on for another stage would be paid for here, unseen.
  if (!view.readyItems.IsActive()) profile.ResetAllReadyItem();
}

// Fills in everything that differs between steps, and remembers the step for the arrow buttons.
// The target scores come from the step's own record, while the stars won belong to the whole
// stage.
void StageInfoPopup::SetMissionInfoFrameUI(int step) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const StageInfo stage = DBManager::GetInstance()->GetStageInfo(profile.StageNum, step);
  // An index, not a count: 2 means steps 0, 1 and 2, and 0 a single step.
  const int lastStep = DBManager::GetInstance()->GetStepCount(profile.StageNum);
  missionStep = step;

  const int starsWon = GameProgress::GetInstance()->GetData(profile.StageNum);
  const auto scores = StarScores(stage.scoreMax);
  for (int i = 0; i < DataMaster::maxStarCount; ++i) {
    // With two stars won, stars 0 and 1 are shown full and star 2 stays empty.
    view.stars[i].objScoreStar.SetActive(i < starsWon);
    view.stars[i].textScoreStar.SetNumber(scores[i]);
  }

  view.goals.Show(stage, profile.LangType);
  // Hiding the arrows at both ends keeps the player within the steps this stage has.
  view.previousStepButton.SetActive(step > 0);
  view.nextStepButton.SetActive(step < lastStep);
  PlaceStepMarks(lastStep);
  SetMissionInfoButtonMark(step);
  // The pennant tells of several steps or of a time limit; a stage with both shows the one for
  // steps.
  view.imageReadyMissionFrame.SetActive(lastStep > 0 || stage.limitType == LimitType::Time);
  view.imageReadyMissionFrame.SetSprite(lastStep > 0 ? readyMissionMultiSprite
                                                     : readyMissionTimeSprite);
}

// One mark for each step of a stage that has several.
void StageInfoPopup::PlaceStepMarks(int lastStep) {
  for (int step = 0; step < DataMaster::missionStepCount; ++step) {
    Image& mark = *view.objMissionInfoStepMark[step];
    mark.SetActive(lastStep > 0 && step <= lastStep);
    // Centres the row: with a last step of 2 the marks stand at -34, 0 and 34, with 1 at -17 and
    // 17. Marks past the last step are placed too, but hidden.
    mark.position.x = static_cast<float>(2 * step - lastStep) * stepMarkSpacing / 2;
  }
}

void StageInfoPopup::SetMissionInfoButtonMark(int index) {
  for (int step = 0; step < DataMaster::missionStepCount; ++step) {
    // The comparison serves as the index: sprite 1 marks the current step, sprite 0 the others.
    view.objMissionInfoStepMark[step]->SetSprite(missionStepMarks[step == index]);
  }
}

void StageInfoPopup::OnClickedMissionInfoStepButton(bool isGoRight) {
  // Using an arrow does what the hint asks for, so the hint goes away as if it had been touched.
  OnClickedMissionStepTutoButton();
  SetMissionInfoFrameUI(
      std::clamp(missionStep + (isGoRight ? 1 : -1), 0, DataMaster::missionStepCount - 1));
}

void StageInfoPopup::OnClickedMissionStepTutoButton() {
  view.hint.objMissionStepTutoArrow.SetActive(false);
}

void StageInfoPopup::OnRewardedAdRewardReadyItem(int index) {
  view.readyItems.OnRewardedAdRewardReadyItem(index);
}

void StageInfoPopup::Hide() { view.objInfoPopup.Close(); }

bool StageInfoPopup::IsActivedInfoPopup() const { return view.objInfoPopup.IsOpen(); }

}  // namespace dw
