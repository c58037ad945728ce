/*
 * Constructs the player's data and the popups around it, and carries the actions that menus and
 * stage share. The constructor links the wallet to the top bar, settles the language and then
 * calls Init, which can be run again to reread the profile from the store. The button handlers use
 * IsGaming to tell the map from a stage: the same click starts or closes something in the menus,
 * or moves on from or leaves the stage being played.
 */
#include "profile/player_info_manager.h"

#include "data/language_tag.h"
#include "data/store_keys.h"
#include "data/text_master.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "profile/saturating.h"
#include "rules/game_master.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "services/native_ad_frame.h"
#include "sprites/mishaps.h"
#include "widgets/canvas_layer.h"

namespace dw {
namespace {

constexpr float saveLoadSeconds = 6;

Node& AddErrorWall(Node& parent) {
  Image& wall = parent.AddAt<Image>({-316, 340}, ResourceManager::errorWallSprite);
  wall.sortOrder = CanvasLayer::marks;
  wall.SetActive(false);
  return wall;
}

}  // namespace

// Members are built in the order of their declaration, not of this list. Each popup gets a manager
// that is not yet complete, so its constructor must not use members declared after it. LangType is
// still English at that point; the player's language is set in the body.
PlayerInfoManager::PlayerInfoManager(Node& parent)
    : Manager(parent),
      topBar(*this),
      wallet(scene.store),
      ranks(scene.store),
      collection(scene.store),
      starRewards(scene.store, topBar),
      videoCooldown(*this),
      starBox(*this),
      book(*this),
      itemAdd(*this),
      share(*this),
      charge(*this),
      goldReward(*this),
      videoOffers(*this),
      error(*this),
      objErrorWall(AddErrorWall(*this)),
      backKey(*this) {
  wallet.onGoldChanged = [this](int gold) { topBar.SetGoldUI(gold); };
  const int stored = scene.store.GetInt(StoreKeys::language);
  // The fallback value counts as no choice, and then the device's language is taken. SetLanguage
  // stores the result in either case.
  const bool isChosen = stored != StoreKeys::language.fallback;
  SetLanguage(isChosen ? stored : Index(DeviceLanguage(scene.engine.devices.systemLanguage)));
  Init();
}

// Leaves the language, the score and the chosen ready items as they are.
void PlayerInfoManager::Init() {
  wallet.Load();
  collection.Load();
  ranks.Load();
  starRewards.Load();
}

void PlayerInfoManager::InitStageInfo(int stageNum) {
  StageNum = stageNum;
  score = 0;
}

void PlayerInfoManager::AddScore(int value) { score = SaturatingSum(score, value); }

void PlayerInfoManager::MinusScore(int value) {
  // Widened before the sign changes, because the lowest int has no positive counterpart within
  // int.
  score = SaturatingSum(score, -std::int64_t{value});
}

int PlayerInfoManager::GetStarNum(int value) {
  return std::clamp(value, 1, DataMaster::maxStarCount);
}

void PlayerInfoManager::SetReadyItem(int index, bool isOn) {
  if (index >= 0 && index < DataMaster::readyItemCount) isReadyItems[index] = isOn;
}

void PlayerInfoManager::SetLanguage(int index) {
  scene.store.SetInt(StoreKeys::language, index);
  scene.store.Save();
  LangType = static_cast<LanguageType>(index);
  scene.language = LanguageTag(LangType);
}

std::string PlayerInfoManager::Text(TextCode code) const {
  return TextMaster::GetText(code, LangType);
}

void PlayerInfoManager::OnClickedStageStartButton() {
  MenuManager& menu = *MenuManager::GetInstance();
  // On the map the menus start the stage. Over a stage, the popup has to be closed here before the
  // next one starts.
  if (!IsGaming) return menu.stageSwitch.StageStart();
  menu.OnClickClosePopupButton();
  GameMaster::GetInstance()->StartNextStage();
}

void PlayerInfoManager::OnClickedCloseReadyInfoButton() {
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::stage_Mission_UI_Close,
                                                      StageNum);
  MenuManager::GetInstance()->OnClickClosePopupButton();
  if (IsGaming) LeaveStage();
}

void PlayerInfoManager::OnClickedCloseReadyInfoRankButton() {
  MenuManager::GetInstance()->rankInfo.OnClickedHideInfoRankButton();
  // On the map only the rank info closes; during a stage the popup closes too and the stage is
  // left.
  if (!IsGaming) return;
  MenuManager::GetInstance()->OnClickClosePopupButton();
  LeaveStage();
}

void PlayerInfoManager::ShowNatieAdFrame(bool isOn) {
  AdManager::GetInstance()->NativeFrame().SetActive(isOn);
}

Sequence PlayerInfoManager::SaveLoadDelay() {
  MenuManager::GetInstance()->frames.SetWaitFrameBlack(true);
  co_await Seconds(saveLoadSeconds);
  MenuManager::GetInstance()->frames.SetWaitFrameBlack(false);
}

void PlayerInfoManager::LeaveStage() {
  MenuManager::GetInstance()->stageSwitch.OnClickStageEndButton();
  UIManager::GetInstance()->SetActiveAllBlackFrame(true);
}

}  // namespace dw
