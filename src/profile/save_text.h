#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dw {

// The text in which a player's progress travels: "GPv3", then "?key!value" for each item.
// Keys from 0 are stages; those of SaveKey are the profile.
struct SaveText {
  struct Item {
    int key = 0;
    std::variant<int, std::string> value;  // Only the two collection items hold a text.
  };

  // Empty unless all of the text can be read.
  static std::optional<SaveText> FromString(std::string_view text);
  std::string Format() const;

  std::vector<Item> stages;
  std::vector<Item> profile;
};

namespace SaveKey {

inline constexpr int collection = 9976;
inline constexpr int collectionSets = 9977;
inline constexpr int gold = 9981;
inline constexpr int firstItem = 9982;  // Five, by ItemType.
inline constexpr int sixthItem = 9987;  // Written as 0 and never read.
inline constexpr int couponLog = 9988;
inline constexpr int dailyRewardNum = 9989;
inline constexpr int starReward = 9990;
inline constexpr int starRewardNum = 9991;
inline constexpr int movieShareCount = 9992;
inline constexpr int firstRankRecord = 9994;  // Five, by RankGameType.
inline constexpr int lastRankRecord = 9998;

}  // namespace SaveKey
}  // namespace dw
