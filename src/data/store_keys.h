#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/store.h"

// Every key of the settings store, with its type and the value it has until it is first written.
// The names are part of players' saved data and must never change.
namespace dw::StoreKeys {

// Wallet.
inline constexpr IntKey gold{"Gold", 0};
inline constexpr std::array<IntKey, 5> items{
    // By ItemType.
    {{"Item1", 0}, {"Item2", 0}, {"Item3", 0}, {"Item4", 0}, {"Item5", 0}}};

// Star boxes and the collection book.
inline constexpr IntKey starReward{"StarReward", 0};        // Stars toward the next box.
inline constexpr IntKey starRewardNum{"StarRewardNum", 0};  // Boxes opened with stars.
// One character for each card or claimed set: '1' for yes, '2' for no.
inline constexpr TextKey hasCollection{"HasCollection",
                                       "22222222222222222222222222222222222222222222222222"
                                       "22222222222222222222222222222222222222222222222222"
                                       "22222222222222222222222222222222222222222222222222"};
inline constexpr TextKey hasCollectionSet{"HasCollectionSet",
                                          "22222222222222222222222222222222222222222222222222"};

// The best result of each ranked mode, by RankGameType.
inline constexpr std::array<IntKey, 5> rankRecords{{{"RankRecordTurnScore", 0},
                                                    {"RankRecordTurnLink", 0},
                                                    {"RankRecordTimeScore", 0},
                                                    {"RankRecordTimeLink", 0},
                                                    {"RankRecordCombo", 0}}};

// Stages. A stage's stars are 0 until it is cleared.
inline std::string StageStar(int stageNum) { return "Stage_" + std::to_string(stageNum) + "_Star"; }
inline constexpr IntKey failCount{"FailCount", 0};  // Plays lost since the last clear.
inline constexpr IntKey totalRescueStar{"TotalRescueStar", 0};

// How often a lesson has been given.
inline constexpr IntKey tutoRainbowCount{"TutoRainbowCount", 0};
inline constexpr std::array<IntKey, 4> tutoBombs{
    // By BombType.
    {{"TutoBombS", 0}, {"TutoBombM", 0}, {"TutoBombL", 0}, {"TutoBombXL", 0}}};

// Options.
inline constexpr IntKey language{"Language", -1};  // A LanguageType; -1 follows the device.
inline constexpr IntKey musicOn{"MusicOn", 1};
inline constexpr IntKey seOn{"SEOn", 1};
inline constexpr IntKey enablePush{"EnablePush", -1};           // -1 until the menus first start.
inline constexpr FloatKey displayRatio{"DisplayRatio", 1.78f};  // Screen height over width.
inline constexpr IntKey agreement{"Agreement", 0};

// Menus. Dates are yyyymmdd read as a number.
inline constexpr IntKey dailyRewardNum{"DailyRewardNum", 0};
inline constexpr IntKey dailyRewardTime{"DailyRewardTime", 0};
inline constexpr IntKey forceItemRewardNum{"ForceItemRewardNum", 0};
inline constexpr IntKey rankModeFirstNoti{"RankModeFirstNoti", 0};
inline constexpr IntKey couponLog{"CouponLog", 11111};  // Digit k is 2 once coupon k was used.
inline constexpr IntKey reviewCounter{"ReviewCounter", 1};
inline constexpr IntKey reviewCheckTotal{"ReviewCheckTotal", 0};  // 1 once the game was rated.

// Online services.
inline constexpr IntKey loginLog{"LoginLog", 0};  // 0 never set, -1 signed out, 1 signed in.
inline constexpr TextKey lastSaveDay{"LastSaveDay", ""};
inline constexpr TextKey lastSaveTime{"LastSaveTime", ""};
inline constexpr IntKey movieShareCount{"MovieShareCount", 0};

// The ladder of video rewards and the wait between its steps.
inline constexpr IntKey adRewardCount{"AdRewardCount", 0};
inline constexpr IntKey adRewardDay{"AdRewardDay", 19700101};
inline constexpr IntKey adTimerLeft{"AdTimerLeft", 0};  // Seconds.
inline constexpr TextKey adTimerTemp{"AdTimerTemp", ""};

}  // namespace dw::StoreKeys
