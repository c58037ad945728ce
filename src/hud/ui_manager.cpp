/*
 * Builds the stage interface as one tree of nodes and resets it between stages. The top frame
 * holds the roof, the goal card and the gauges, the bottom frame the items and the shake button,
 * and the play frame what is drawn over the well. Init stops running sequences, puts the bars
 * back, hands the current language to the parts that take it and closes the popups last. That
 * reset also reaches the popups held by PlayerInfoManager.
 */
#include "hud/ui_manager.h"

#include "profile/player_info_manager.h"
#include "sprites/bars.h"

namespace dw {
namespace {

constexpr float plainDimOpacity = 0.55f;
constexpr float fullDimOpacity = 0.78f;
constexpr Timing barSlide{0.4f, Ease::In};
constexpr Vec2 barTravel{0, 480};

// The roof and the wall are taller than the canvas leaves them, and so fill a tall screen.
Node& AddRoof(Node& parent) {
  Node& roof = parent.Add();
  roof.AddAt<Image>({0, 690}, ResourceManager::roofSprite);
  roof.AddAt<Image>({0, 464}, ResourceManager::topBarSprite);
  return roof;
}

Node& AddWall(Node& parent) {
  Node& frame = parent.Add();
  frame.AddAt<Image>({0, -662}, ResourceManager::bottomBarSprite);
  return frame;
}

Node& AddFullDim(Node& parent) {
  Node& frame = parent.Add<Control>();
  frame.sortOrder = CanvasLayer::fullDim;
  frame.SetActive(false);
  // The layer inside is switched on once here, so afterwards the frame's own state decides whether
  // the dim shows.
  frame.Add<DimLayer>(fullDimOpacity).SetActive(true);
  frame.AddAt<Image>({0, 570}, ResourceManager::topShadeSprite, Vec2{Screen::maxSize.x, 540});
  return frame;
}

// The starting node is handled whether or not it is shown. Below it, a hidden child is passed over
// together with its whole subtree.
void StopSequencesBelow(Node& node) {
  node.StopSequences();
  for (const auto& child : node.Children()) {
    if (child->IsShown()) StopSequencesBelow(*child);
  }
}

// `ui` is held by reference across the wait, so it must outlive the delay. If the sequence is
// stopped meanwhile, the last line does not run and `ui` stays shown.
Sequence PlayUIEffect(Node& ui, float delayTime) {
  ui.SetActive(true);
  co_await Seconds(delayTime);
  ui.SetActive(false);
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list, and
// some need an earlier one: the goal bar takes the gauge, the status bar the rank goal, the
// release effects the goal bar. Moving a declaration can pass on a reference that is not yet
// bound.
UIManager::UIManager(Node& parent)
    : Manager(parent),
      objBlackFrame(Add<DimLayer>(plainDimOpacity)),
      objBotFrame(AddWall(*this)),
      objTopFrame(Add()),
      objTopFrameBack(AddRoof(objTopFrame)),
      objGoalUIFrame(AddCard(objTopFrame, HudLayout::goalCard, HudLayout::goalCardSize)),
      playFrame(AddAt(HudLayout::playFrame)),
      objAllBlackFrame(AddFullDim(*this)),
      linkGauge(objTopFrame.AddAt<LinkGauge>(HudLayout::linkGauge)),
      goals(objGoalUIFrame.Add<GoalBar>(linkGauge)),
      rankGoal(objGoalUIFrame.Add<RankGoal>()),
      limit(objTopFrame.Add<LimitBox>()),
      status(objTopFrame.Add<StatusBar>(rankGoal)),
      items(objBotFrame.Add<ItemBar>()),
      shake(objBotFrame.Add<ShakeButton>()),
      release(playFrame.Add<ReleaseEffects>(goals)),
      marks(playFrame.Add<PlayfieldMarks>()),
      banners(Add<Banners>()),
      missionInfo(Add<MissionInfoPopup>()),
      tutorial(Add<TutorialView>()),
      pause(Add<PausePopup>()),
      tip(Add<TipPopup>()),
      continueOffer(Add<ContinuePopup>()),
      gameOver(Add<GameOverPopup>()),
      clear(Add<ClearPopup>()),
      rankClear(Add<RankClearPopup>()),
      tweenPositionTopFrame(TweenPosition(objTopFrame, {}, barTravel, barSlide)),
      tweenPositionBotFrame(TweenPosition(objBotFrame, {}, -barTravel, barSlide)) {
  sortOrder = CanvasLayer::hud;
  objBlackFrame.sortOrder = CanvasLayer::stageDim;
  playFrame.sortOrder = CanvasLayer::marks;
}

void UIManager::Init() {
  // Comes first, so that a sequence left from the last stage does not write over the values set
  // below.
  DestroyManager();
  const LanguageType language = PlayerInfoManager::GetInstance()->LangType;
  SetActiveMainUI(true);
  SetActiveTopFrameBack(true);
  ResetGameUIAnim();

  linkGauge.Init();
  goals.Init();
  rankGoal.SetLanguage(language);
  limit.Init(language);
  status.Init(language);
  items.Init();
  shake.Init(language);
  release.ClearAllReleaseEffect();
  marks.Init();
  banners.Init(language);
  missionInfo.Init();
  tutorial.Init();
  ClosePopups();
}

void UIManager::ClosePopups() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  profile.charge.HideChargePopup();
  profile.itemAdd.HideItemAddPopup();
  profile.book.HideCollectPopup();
  profile.book.HideCollectInfoPopup();
  profile.book.HideCollectRewardPopup();
  profile.error.HideErrorPopup();
  profile.goldReward.HideGoldRewardPopup();
  profile.videoOffers.HideRewardStepPopup();
  profile.starBox.HideStarRewardPopup();
  profile.videoOffers.HideAdRewardListPopup();
  profile.share.HideSharePopup();

  tip.SetActiveTipPopup(false);
  gameOver.HideGameOverUI();
  pause.HideGamePauseUI();
  continueOffer.HideGameContinueUI();
  clear.HideStageClearUI();
  rankClear.HideRankStageClearUI();
}

void UIManager::DestroyManager() { StopSequencesBelow(*this); }

void UIManager::SetActiveAllBlackFrame(bool isOn) {
  SetActiveBlackFrame(false);
  objAllBlackFrame.SetActive(isOn);
}

// The top bar goes from {0, 0} to {0, 480} and the bottom bar to {0, -480}, both in 0.4 seconds.
void UIManager::HideGameUIAnim() {
  tweenPositionTopFrame.Restart();
  tweenPositionBotFrame.Restart();
}

void UIManager::ResetGameUIAnim() {
  tweenPositionTopFrame.Rewind();
  tweenPositionBotFrame.Rewind();
}

void UIManager::ShowUIEffect(Node& ui, float delayTime) { Start(PlayUIEffect(ui, delayTime)); }

void UIManager::ClearForResult() {
  marks.HideChainUI();
  marks.HideScoreUpExpect();
  banners.HideStartUI();
}

}  // namespace dw
