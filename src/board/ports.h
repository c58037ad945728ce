#pragma once

#include "data/data_master.h"
#include "platform/geometry.h"

namespace dw {

class Ball;
struct Sprite;

// The well knows nothing of the managers above it. These five interfaces are all that it asks of
// them. Positions are in world units.

// The goals of the current mission step.
class GoalPort {
 public:
  virtual ~GoalPort() = default;

  // True once the goal is met, and for a goal that the step does not have.
  virtual bool IsClear(GoalType goal) const = 0;
  // What is left of a goal that is counted by colour (Star, ClearAllStar, ColorBox), or by bomb
  // size (Special). `index` is that colour or size.
  virtual int LeftCount(GoalType goal, int index) const = 0;

  virtual void ChangeGoalCount(BallType color, int value) = 0;
  virtual void ChangeBombGoalCount(BombType size, int value) = 0;
  virtual void ChangeColorBoxGoalCount(BallType color, int value) = 0;
  // Lowers a goal that has a single counter: Rock, Bat, Ice, Over, Drop and the like.
  virtual void ChangeGoalCount(GoalType goal, int value) = 0;
  // Ice or a frog has spread: its counter rises by one and is redrawn when the effect lands.
  virtual void RaiseGoalCount(GoalType goal) = 0;
  // The last boss is gone. Only marks the goal as met.
  virtual void CompleteBossGoal() = 0;

  virtual void CheckCompleteAll() = 0;
  virtual void CheckCompleteAllGoal() = 0;
};

// The course of the stage.
class FlowPort {
 public:
  virtual ~FlowPort() = default;

  virtual void FinishTurn() = 0;
  // The well can make no more progress.
  virtual void GameSetReady() = 0;
  // The last leftover bomb of a finished stage has gone off.
  virtual void GameClear() = 0;
};

// The player's score and belongings.
class ProfilePort {
 public:
  virtual ~ProfilePort() = default;

  virtual int Score() const = 0;
  virtual void AddScore(int value) = 0;

  virtual int ItemCount(ItemType item) const = 0;
  virtual void UseItem(ItemType item) = 0;
  // The menus' debug switch: an item can be selected although none is left.
  virtual bool HasFreeItems() const = 0;
  virtual void ShowItemAddPopup(ItemType item) = 0;

  // If the player chose this pre-stage item: pays its price when the gold covers it, clears the
  // choice and answers true.
  virtual bool TakeReadyItem(int index) = 0;
};

// How the flying picture of a piece travels. By default it heads for the goal slot of its kind.
struct Release {
  Ball* targetBall = nullptr;  // The piece it flies to instead.
  bool isGoToLeft = false;
  bool isDiffuseEffect = false;  // It carries spreading ice or a frog to the target.
  BombType bombType = BombType::End;
  const Sprite* spritePick = nullptr;
};

enum class HelpMark { Start, Complete, Hit };

// What the well reports to the play screen.
class ScreenPort {
 public:
  virtual ~ScreenPort() = default;

  // The stroke being drawn.
  virtual void ShowChainUI(int count, Vec2 pos) = 0;
  virtual void HideChainUI() = 0;
  virtual void SetBombBornExpect(int ballCount, Vec2 pos) = 0;
  virtual void HideBornBomb() = 0;
  virtual void SetOverLinkGauge(int count, int countMax) = 0;
  virtual void ResetOverLinkGauge() = 0;

  // Scores, praise and records.
  virtual void DrawScore(int value) = 0;
  virtual void DrawScoreUpExpect(int count, Vec2 pos, BallType color) = 0;
  virtual void ShowChainEffect(KillEffectType praise, BallType color) = 0;
  virtual void SetComboEffect(bool isOn, int count) = 0;
  virtual void SetTargetRankLink(int value) = 0;
  virtual void SetTargetRankCombo(int value) = 0;
  virtual void SetVisibleMoveMinusMark(bool isOn) = 0;

  // Pictures that fly from the well to the goal slots.
  virtual void ShowReleaseEffect(Ball& ball, const Release& release) = 0;
  virtual void ShowReleaseEffect(BallType type, Vec2 pos, bool isGoToLeft) = 0;
  virtual void ShowGoalChangeEffect(Ball& ball, BombType bombType) = 0;

  // Bosses, saucers and reapers.
  virtual void SetBosssGoalUI(int leftBoss, int bossHp) = 0;
  virtual void SetTargetBossCount(int count) = 0;
  virtual void ShowBossDamage(Ball& ball, int damage) = 0;
  virtual void ShowUFODamage(Ball& ball, int damage) = 0;
  virtual void SetActiveHelpMark(bool isOn, HelpMark mark) = 0;
  virtual void SetTargetHelpMark(Vec2 pos) = 0;

  // Buttons and frames.
  virtual void SetActiveForceButtonEffect(bool isOn) = 0;
  virtual void SetActiveBlackFrame(bool isOn) = 0;
  virtual void SetItemCountText(ItemType item, int count) = 0;
  virtual void SetItemButtonEffect(ItemType item, bool isOn) = 0;
  virtual void ShowItemInfoFrame(ItemType item) = 0;
  virtual void HideItemInfoFrame() = 0;
};

// The lessons that play itself sets off. What a running lesson allows is in lesson_rules.h.
class LessonPort {
 public:
  virtual ~LessonPort() = default;

  // Starts the lesson on firing this new bomb.
  virtual void StartTutorialBomb(Ball& bomb, BombType size) = 0;
  // Shows the panel that explains the rainbow, and the frame button that dismisses it.
  virtual void ShowRainbowTutorial() = 0;
  virtual void SetActiveTutorialFrame(bool isOn) = 0;
};

// The ports of one well. They outlive it, and it does not call them while it is being built.
struct WellPorts {
  GoalPort& goals;
  FlowPort& flow;
  ProfilePort& profile;
  ScreenPort& screen;
  LessonPort& lessons;
};

}  // namespace dw
