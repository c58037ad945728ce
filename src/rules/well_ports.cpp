/*
 * Carries the well's calls to the managers that act on them. FlowLink passes the course of the
 * game to the limit, loss and result rules, ProfileLink reaches the score, wallet and ready items,
 * and ScreenLink spreads its calls over the parts of the UI. Nearly all methods forward their
 * arguments unchanged; GameSetReady and TakeReadyItem add conditions of their own.
 */
#include "rules/well_ports.h"

#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

// Indexed by the ready item's number, so the order must match that of the profile's ready flags.
constexpr std::array readyItemPrices{DataMaster::itemReady1Value, DataMaster::itemReady2Value,
                                     DataMaster::itemReady3Value};

// Both managers are looked up at each call instead of being kept, so the links hold no pointer
// that could go stale. The instance must exist by the time the well calls.
PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }
UIManager& Ui() { return *UIManager::GetInstance(); }

}  // namespace

void FlowLink::FinishTurn() { game.limits.FinishTurn(); }

// A request that comes after play has ended, or after StopPlay has marked the stage as won, is
// dropped. The win's own sequence therefore calls the loss rules without passing through here.
void FlowLink::GameSetReady() {
  // The hint gives a stage up only after a wait, in which it may have ended in another way.
  if (game.board.isGameMode && !game.board.isStageClear) game.loss.GameSetReady();
}

void FlowLink::GameClear() { game.result.GameClear(); }

int ProfileLink::Score() const { return Profile().Score(); }
void ProfileLink::AddScore(int value) { Profile().AddScore(value); }
int ProfileLink::ItemCount(ItemType item) const { return Profile().wallet.ItemCount(item); }
void ProfileLink::UseItem(ItemType item) { Profile().wallet.UseItem(item); }
// Items cost nothing in debug mode, which is read afresh at each call.
bool ProfileLink::HasFreeItems() const { return MenuManager::GetInstance()->debugMode; }
void ProfileLink::ShowItemAddPopup(ItemType item) { Profile().itemAdd.ShowItemAddPopup(item); }

// Pays for a ready item and uses it up in one go. The index must be 0 to 2, as neither lookup is
// checked here. An item that isn't ready returns false before any gold is touched.
bool ProfileLink::TakeReadyItem(int index) {
  if (!Profile().IsReadyItems()[index]) return false;
  // An item that the gold doesn't cover was won by watching a video.
  Profile().wallet.UseGold(readyItemPrices[index]);
  // Clearing the flag makes a second call for the same item return false, so it is neither charged
  // nor handed out twice.
  Profile().SetReadyItem(index, false);
  return true;
}

void ScreenLink::ShowChainUI(int count, Vec2 pos) { Ui().marks.ShowChainUI(count, pos); }
void ScreenLink::HideChainUI() { Ui().marks.HideChainUI(); }
void ScreenLink::SetBombBornExpect(int ballCount, Vec2 pos) {
  Ui().marks.SetBombBornExpect(ballCount, pos);
}
void ScreenLink::HideBornBomb() { Ui().marks.HideBornBomb(); }
void ScreenLink::SetOverLinkGauge(int count, int countMax) {
  Ui().linkGauge.SetOverLinkGauge(count, countMax);
}
void ScreenLink::ResetOverLinkGauge() { Ui().linkGauge.ResetOverLinkGauge(); }
void ScreenLink::DrawScore(int value) { Ui().status.DrawScore(value); }
void ScreenLink::DrawScoreUpExpect(int count, Vec2 pos, BallType color) {
  Ui().marks.DrawScoreUpExpect(count, pos, color);
}
void ScreenLink::ShowChainEffect(KillEffectType praise, BallType color) {
  Ui().marks.ShowChainEffect(praise, color);
}
void ScreenLink::SetComboEffect(bool isOn, int count) { Ui().marks.SetComboEffect(isOn, count); }
void ScreenLink::SetTargetRankLink(int value) { Ui().rankGoal.SetTargetRankLink(value); }
void ScreenLink::SetTargetRankCombo(int value) { Ui().rankGoal.SetTargetRankCombo(value); }
void ScreenLink::SetVisibleMoveMinusMark(bool isOn) { Ui().shake.SetVisibleMoveMinusMark(isOn); }
void ScreenLink::ShowReleaseEffect(Ball& ball, const Release& release) {
  Ui().release.ShowReleaseEffect(ball, release);
}
// Takes type and place as plain values, for an effect that has no Ball to refer to.
void ScreenLink::ShowReleaseEffect(BallType type, Vec2 pos, bool isGoToLeft) {
  Ui().release.ShowReleaseEffect(type, pos, isGoToLeft);
}
void ScreenLink::ShowGoalChangeEffect(Ball& ball, BombType bombType) {
  Ui().release.ShowGoalChangeEffect(ball, bombType);
}
void ScreenLink::SetBosssGoalUI(int leftBoss, int bossHp) {
  Ui().goals.SetBosssGoalUI(leftBoss, bossHp);
}
void ScreenLink::SetTargetBossCount(int count) { Ui().goals.SetTargetBossCount(count); }
void ScreenLink::ShowBossDamage(Ball& ball, int damage) { Ui().marks.ShowBossDamage(ball, damage); }
void ScreenLink::ShowUFODamage(Ball& ball, int damage) { Ui().marks.ShowUFODamage(ball, damage); }
void ScreenLink::SetActiveHelpMark(bool isOn, HelpMark mark) {
  Ui().marks.SetActiveHelpMark(isOn, mark);
}
void ScreenLink::SetTargetHelpMark(Vec2 pos) { Ui().marks.SetTargetHelpMark(pos); }
void ScreenLink::SetActiveForceButtonEffect(bool isOn) {
  Ui().shake.SetActiveForceButtonEffect(isOn);
}
void ScreenLink::SetActiveBlackFrame(bool isOn) { Ui().SetActiveBlackFrame(isOn); }
void ScreenLink::SetItemCountText(ItemType item, int count) {
  Ui().items.SetItemCountText(item, count);
}
void ScreenLink::SetItemButtonEffect(ItemType item, bool isOn) {
  Ui().items.SetItemButtonEffect(item, isOn);
}
void ScreenLink::ShowItemInfoFrame(ItemType item) { Ui().items.ShowItemInfoFrame(item); }
void ScreenLink::HideItemInfoFrame() { Ui().items.HideItemInfoFrame(); }

}  // namespace dw
