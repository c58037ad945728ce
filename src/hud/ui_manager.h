#pragma once

#include "hud/banners.h"
#include "hud/clear_popup.h"
#include "hud/continue_popup.h"
#include "hud/game_over_popup.h"
#include "hud/goal_bar.h"
#include "hud/item_bar.h"
#include "hud/layout.h"
#include "hud/limit_box.h"
#include "hud/link_gauge.h"
#include "hud/mission_info_popup.h"
#include "hud/pause_popup.h"
#include "hud/playfield_marks.h"
#include "hud/rank_clear_popup.h"
#include "hud/rank_goal.h"
#include "hud/release_effects.h"
#include "hud/shake_button.h"
#include "hud/status_bar.h"
#include "hud/tip_popup.h"
#include "platform/manager.h"
#include "tutorials/tutorial_view.h"

namespace dw {

// Everything that the player sees of a stage besides the well: the two bars, the marks and banners
// over the well, and the popups. It holds no rules. Hiding this node hides the whole play screen.
class UIManager : public Manager<UIManager> {
 public:
  // `parent` stands at the origin of the canvas.
  explicit UIManager(Node& parent);

  // The reset before every stage, retry and mission step.
  void Init();
  // Stops every sequence of the interface.
  void DestroyManager();

  // A point of the well as a position under `playFrame`.
  static constexpr Vec2 ChangeUIVector(Vec2 pos) { return HudLayout::ChangeUIVector(pos); }

  void SetActiveMainUI(bool isOn) { objGoalUIFrame.SetActive(isOn); }
  void SetActiveTopFrameBack(bool isOn) { objTopFrameBack.SetActive(isOn); }
  // The plain dim lies over the well only.
  void SetActiveBlackFrame(bool isOn) { objBlackFrame.SetActive(isOn); }
  // The full dim lies behind popups and takes touches. Switching it turns the plain dim off.
  void SetActiveAllBlackFrame(bool isOn);
  // Slides both bars off the screen, and puts them back.
  void HideGameUIAnim();
  void ResetGameUIAnim();
  void ShowUIEffect(Node& ui, float delayTime);
  // Takes away the numbers and start banners that would linger behind a result.
  void ClearForResult();

  bool IsActivedPausePopup() const { return pause.IsOpen(); }
  bool IsActivedTutorialFrame() const { return tutorial.IsActivedTutorialFrame(); }
  bool IsActivedTipPopup() const { return tip.IsOpen(); }
  bool IsActivedClearPopup() const { return clear.IsOpen(); }
  bool IsActivedRankClearPopup() const { return rankClear.IsOpen(); }
  bool IsActivedGameOverPopup() const { return gameOver.IsOpen(); }
  bool IsActivedContinuePopup() const {
    return continueOffer.IsOpen() && !continueOffer.IsRanked();
  }
  bool IsOpenContinuePopup() const { return IsActivedContinuePopup(); }
  bool IsActivedRankContinuePopup() const {
    return continueOffer.IsOpen() && continueOffer.IsRanked();
  }

  DimLayer& objBlackFrame;
  Node& objBotFrame;
  Node& objTopFrame;
  Node& objTopFrameBack;
  Node& objGoalUIFrame;
  // Its origin lies below the canvas centre; marks, flying stars and lessons are placed in it.
  Node& playFrame;
  Node& objAllBlackFrame;

  LinkGauge& linkGauge;
  GoalBar& goals;
  RankGoal& rankGoal;
  LimitBox& limit;
  StatusBar& status;
  ItemBar& items;
  ShakeButton& shake;
  ReleaseEffects& release;
  PlayfieldMarks& marks;
  Banners& banners;
  MissionInfoPopup& missionInfo;
  TutorialView& tutorial;
  PausePopup& pause;
  TipPopup& tip;
  ContinuePopup& continueOffer;
  GameOverPopup& gameOver;
  ClearPopup& clear;
  RankClearPopup& rankClear;

 private:
  void ClosePopups();

  Tween& tweenPositionTopFrame;
  Tween& tweenPositionBotFrame;
};

}  // namespace dw
