#pragma once

namespace dw {

// Every kind of event that the game can log.
enum class AnalyticsType {
  login,
  start_button,
  stage_start1,
  Google_login,
  Lobby_moregame,
  Lobby_share,
  Lobby_Google_Rank,
  Lobby_Google_Ach,
  Lobby_Reward_Button,
  Lobby_Shop_Reward_Button,
  Stage_Help,
  stage_Mission_UI_Start,
  stage_Mission_UI_Close,
  Stage_Clear_UI_Next,
  Stage_Clear_UI_Close,
  Stage_Continue_UI_GiveUp,
  Stage_Continue_UI_gold,
  Stage_Continue_UI_ad,
  Stage_Fail_UI_Close,
  Stage_Fail_UI_ReGame,
  stage_Start,
  stage_Clear_Event,
  stage_Gameover,
  stage_Continue_Gameover,
  Stage_item_01Hammer,  // By ItemType.
  Stage_item_02Rainbow,
  Stage_item_03Thunder,
  Stage_item_04Bomb,
  Stage_item_05Bomb2,
  Stage_item_06Shuffle,
  Intro_Page01,
  Intro_Page02,
  Intro_Page03,
  Intro_Page04,
  Intro_PageStart,
  Stage_Rank_MoveScore_Start,  // Three groups, each by RankGameType.
  Stage_Rank_MoveLink_Start,
  Stage_Rank_TimeScore_Start,
  Stage_Rank_TimeLink_Start,
  Stage_Rank_Combo_Start,
  Stage_Rank_MoveScore_Continue,
  Stage_Rank_MoveLink_Continue,
  Stage_Rank_TimeScore_Continue,
  Stage_Rank_TimeLink_Continue,
  Stage_Rank_Combo_Continue,
  Stage_Rank_MoveScore_Clear,
  Stage_Rank_MoveLink_Clear,
  Stage_Rank_TimeScore_Clear,
  Stage_Rank_TimeLink_Clear,
  Stage_Rank_Combo_Clear,
  Collect_StarBox,
  Collect_StoreBox,
  Collect_AdBox,
  Collect_GoldBox,
  Collect_CompleteSet,
};

// The kind for one item or ranked mode, counted from the first kind of its group.
template <class Enum>
constexpr AnalyticsType operator+(AnalyticsType first, Enum member) {
  return static_cast<AnalyticsType>(static_cast<int>(first) + static_cast<int>(member));
}

}  // namespace dw
