/*
 * Declares the adapters through which the well reaches game flow, profile and screen. The well
 * sees just the abstract ports, so its code needs no knowledge of the managers behind them.
 * FlowLink works on the GameMaster it was given, while the other two have no data of their own.
 */
#pragma once

#include "board/ports.h"

// These connect the well to the managers above it. Its other two ports are Goals and Lessons.
namespace dw {

// A forward declaration is enough, since only a reference is stored here; the source file includes
// the full class.
class GameMaster;

class FlowLink : public FlowPort {
 public:
  explicit FlowLink(GameMaster& game) : game(game) {}

  void FinishTurn() override;
  void GameSetReady() override;
  void GameClear() override;

 private:
  // Not owned: the game must outlive this link.
  GameMaster& game;
};

// Keeps no copy of the score or item counts, so each question is answered from the profile's
// present state.
class ProfileLink : public ProfilePort {
 public:
  int Score() const override;
  void AddScore(int value) override;
  int ItemCount(ItemType item) const override;
  void UseItem(ItemType item) override;
  bool HasFreeItems() const override;
  void ShowItemAddPopup(ItemType item) override;
  // Not a mere query: true means that the item has been paid for and is no longer ready.
  bool TakeReadyItem(int index) override;
};

// Traffic goes one way, as no method returns a value: the well can't base a decision on what is
// shown.
class ScreenLink : public ScreenPort {
 public:
  void ShowChainUI(int count, Vec2 pos) override;
  void HideChainUI() override;
  void SetBombBornExpect(int ballCount, Vec2 pos) override;
  void HideBornBomb() override;
  void SetOverLinkGauge(int count, int countMax) override;
  void ResetOverLinkGauge() override;
  void DrawScore(int value) override;
  void DrawScoreUpExpect(int count, Vec2 pos, BallType color) override;
  void ShowChainEffect(KillEffectType praise, BallType color) override;
  void SetComboEffect(bool isOn, int count) override;
  void SetTargetRankLink(int value) override;
  void SetTargetRankCombo(int value) override;
  void SetVisibleMoveMinusMark(bool isOn) override;
  void ShowReleaseEffect(Ball& ball, const Release& release) override;
  void ShowReleaseEffect(BallType type, Vec2 pos, bool isGoToLeft) override;
  void ShowGoalChangeEffect(Ball& ball, BombType bombType) override;
  void SetBosssGoalUI(int leftBoss, int bossHp) override;
  void SetTargetBossCount(int count) override;
  void ShowBossDamage(Ball& ball, int damage) override;
  void ShowUFODamage(Ball& ball, int damage) override;
  void SetActiveHelpMark(bool isOn, HelpMark mark) override;
  void SetTargetHelpMark(Vec2 pos) override;
  void SetActiveForceButtonEffect(bool isOn) override;
  void SetActiveBlackFrame(bool isOn) override;
  void SetItemCountText(ItemType item, int count) override;
  void SetItemButtonEffect(ItemType item, bool isOn) override;
  void ShowItemInfoFrame(ItemType item) override;
  void HideItemInfoFrame() override;
};

}  // namespace dw
