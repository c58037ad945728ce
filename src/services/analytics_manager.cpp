/*
 * Looks up each kind of event in a table and logs it under the names found there. The table is
 * indexed by the enum's value, so the two must keep the same order. What is sent as the value
 * depends on the row: a plain 1, or the stage number joined to a suffix. Completed sets are the
 * exception, with their index written into the parameter.
 */
#include "services/analytics_manager.h"

#include <fmt/core.h>

#include <iterator>
#include <string_view>

#include "data/data_master.h"
#include "platform/services.h"

namespace dw {
namespace {

// Two kinds may share name and parameter and differ in the suffix alone, as the two game over rows
// do.
struct Event {
  std::string_view name;
  std::string_view parameter;
  std::string_view suffix;  // Follows the stage number in the value. Without one, the value is 1.
};

// By AnalyticsType.
constexpr Event events[] = {
    {"ETC", "login"},
    {"ETC", "start_button"},
    {"ETC", "stage_start"},
    {"ETC", "Google_login"},
    {"ETC", "Lobby_moregame"},
    {"ETC", "Lobby_share"},
    {"ETC", "Lobby_Google_Rank"},
    {"ETC", "Lobby_Google_Ach"},
    {"ETC", "Lobby_Reward_Button"},
    {"ETC", "Lobby_Shop_Reward_Button"},
    {"ETC", "Stage_Help"},
    {"Stage_Mission_UI", "stage_Mission_UI_Start", "stage_Mission_UI_Start"},
    {"Stage_Mission_UI", "stage_Mission_UI_Close", "stage_Mission_UI_Close"},
    {"Stage_Clear_UI", "Stage_Clear_UI_Next", "Stage_Clear_UI_Next"},
    {"Stage_Clear_UI", "Stage_Clear_UI_Close", "Stage_Clear_UI_Close"},
    {"Stage_Continue_UI", "Stage_Continue_UI_GiveUp", "Stage_Continue_UI_GiveUp"},
    {"Stage_Continue_UI", "Stage_Continue_UI_gold", "Stage_Continue_UI_gold"},
    {"Stage_Continue_UI", "Stage_Continue_UI_ad", "Stage_Continue_UI_ad"},
    {"Stage_Fail_UI", "Stage_Fail_UI_Close", "Stage_Fail_UI_Close"},
    {"Stage_Fail_UI", "Stage_Fail_UI_ReGame", "Stage_Fail_UI_ReGame"},
    {"stage_Event", "stage_Start_Event", "stage_Start"},
    {"stage_Event", "stage_Clear_Event", "stage_Clear_Event"},
    {"stage_Event", "stage_Gameover_Event", "stage_Gameover"},
    {"stage_Event", "stage_Gameover_Event", "stage_Continue_Gameover"},
    {"Stage_item", "Stage_item_01Hammer", "Stage_item_01Hammer"},
    {"Stage_item", "Stage_item_02Rainbow", "Stage_item_02Rainbow"},
    {"Stage_item", "Stage_item_03Thunder", "Stage_item_03Thunder"},
    {"Stage_item", "Stage_item_04Bomb", "Stage_item_04Bomb"},
    {"Stage_item", "Stage_item_05Bomb2", "Stage_item_05Bomb2"},
    {"Stage_item", "Stage_item_06Shuffle", "Stage_item_06Shuffle"},
    {"ETC", "Intro_Page01"},
    {"ETC", "Intro_Page02"},
    {"ETC", "Intro_Page03"},
    {"ETC", "Intro_Page04"},
    {"ETC", "Intro_PageStart"},
    {"stage_Event", "Stage_Rank_MoveScore_Start"},
    {"stage_Event", "Stage_Rank_MoveLink_Start"},
    {"stage_Event", "Stage_Rank_TimeScore_Start"},
    {"stage_Event", "Stage_Rank_TimeLink_Start"},
    {"stage_Event", "Stage_Rank_Combo_Start"},
    {"stage_Event", "Stage_Rank_MoveScore_Continue"},
    {"stage_Event", "Stage_Rank_MoveLink_Continue"},
    {"stage_Event", "Stage_Rank_TimeScore_Continue"},
    {"stage_Event", "Stage_Rank_TimeLink_Continue"},
    {"stage_Event", "Stage_Rank_Combo_Continue"},
    {"stage_Event", "Stage_Rank_MoveScore_Clear"},
    {"stage_Event", "Stage_Rank_MoveLink_Clear"},
    {"stage_Event", "Stage_Rank_TimeScore_Clear"},
    {"stage_Event", "Stage_Rank_TimeLink_Clear"},
    {"stage_Event", "Stage_Rank_Combo_Clear"},
    {"Stage_Collect", "Collect_StarBox"},
    {"Stage_Collect", "Collect_StoreBox"},
    {"Stage_Collect", "Collect_AdBox"},
    {"Stage_Collect", "Collect_GoldBox"},
    {"Stage_Collect", "Collect_CompleteSet"},
};
// Catches a row that was added or left out, though not two rows in the wrong order. Order matters
// doubly for items and ranked modes, whose kinds are computed by adding to the first of their
// group.
static_assert(std::size(events) == Index(AnalyticsType::Collect_CompleteSet) + 1);

}  // namespace

void AnalyticsManager::SendAnalyticsEvent(AnalyticsType type, int stageNum) {
  // Kinds can be the result of an addition, so the value is checked before it is used as an index.
  // The cast turns a negative value into a huge one, and a single comparison covers both ends.
  // Such an event is dropped silently.
  if (static_cast<size_t>(type) >= std::size(events)) return;
  const Event& event = events[Index(type)];
  // Tested before the suffix, because this row has none and would otherwise lose the index. Set 3
  // is logged as Collect_CompleteSet_03.
  if (type == AnalyticsType::Collect_CompleteSet) {
    analytics.LogEvent(event.name, fmt::format("{}_{:02}", event.parameter, stageNum), 1);
  } else if (event.suffix.empty()) {
    // The stage number is ignored here.
    analytics.LogEvent(event.name, event.parameter, 1);
  } else {
    // For stage_Start in stage 7 the value is 0007stage_Start. Four digits is the least width, so
    // larger numbers aren't cut.
    analytics.LogEvent(event.name, event.parameter, fmt::format("{:04}{}", stageNum, event.suffix));
  }
}

}  // namespace dw
