#pragma once

#include <array>
#include <string>

#include "data/data_master.h"
#include "data/text_code.h"
#include "platform/manager.h"
#include "profile/back_key.h"
#include "profile/charge_popup.h"
#include "profile/collection.h"
#include "profile/collection_book.h"
#include "profile/error_popup.h"
#include "profile/gold_reward_popup.h"
#include "profile/item_add_popup.h"
#include "profile/rank_records.h"
#include "profile/share_popup.h"
#include "profile/star_box_popup.h"
#include "profile/star_rewards.h"
#include "profile/top_bar.h"
#include "profile/video_cooldown.h"
#include "profile/video_offers.h"
#include "profile/wallet.h"

namespace dw {

// All that belongs to the player, and the popups that both the menus and a stage use. It is
// loaded as soon as it is constructed, under the canvas.
class PlayerInfoManager : public Manager<PlayerInfoManager> {
 public:
  using ReadyItems = std::array<bool, DataMaster::readyItemCount>;

  explicit PlayerInfoManager(Node& parent);

  // Reads the profile from the store; needed again after a cloud load.
  void Init();
  void DestroyManager() { StopSequences(); }

  // The play in progress.
  void InitStageInfo(int stageNum);
  void SetNextStageInit() { ++StageNum; }
  int Score() const { return score; }
  void SetScore(int value) { score = value; }
  void AddScore(int value);
  void MinusScore(int value);
  // A cleared stage earns one to three stars.
  static int GetStarNum(int value);

  // The items chosen for the next start of a stage.
  const ReadyItems& IsReadyItems() const { return isReadyItems; }
  void SetReadyItem(int index, bool isOn);
  void ResetAllReadyItem() { isReadyItems = {}; }

  void SetLanguage(int index);
  void SetEnglish() { SetLanguage(Index(LanguageType::English)); }
  void SetKorean() { SetLanguage(Index(LanguageType::Korean)); }
  // In the player's language.
  std::string Text(TextCode code) const;

  // The buttons of the two popups that come before a stage, on the map or over the last stage.
  void OnClickedStageStartButton();
  void OnClickedCloseReadyInfoButton();
  void OnClickedCloseReadyInfoRankButton();

  // The native advertisement under the clear popup.
  void ShowNatieAdFrame(bool isOn);
  // Keeps the menus' wait frame up for six seconds.
  Sequence SaveLoadDelay();

  int StageNum = 0;       // Chosen or being played.
  bool IsGaming = false;  // The stage screen is shown, not the menus.
  bool IsBackKeyBlock = false;
  LanguageType LangType = LanguageType::English;

  TopBar topBar;
  Wallet wallet;
  RankRecords ranks;
  Collection collection;
  StarRewards starRewards;
  VideoCooldown videoCooldown;

  // Each popup lies over those before it.
  StarBoxPopup starBox;
  CollectionBook book;
  ItemAddPopup itemAdd;
  SharePopup share;
  ChargePopup charge;
  GoldRewardPopup goldReward;
  VideoOffers videoOffers;
  ErrorPopup error;
  // Marks that the well has lost track of a piece.
  Node& objErrorWall;

 private:
  void LeaveStage();

  BackKey backKey;
  int score = 0;
  ReadyItems isReadyItems{};
};

}  // namespace dw
